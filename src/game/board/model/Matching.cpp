/*
 * Finds lines of equal pieces, and swaps that would make one, without changing the grid. Searches
 * around a square count steps outward along the two axes, with a test that says which squares
 * belong. For a whole board, `findRuns` names one square for each run, `findMatch` grows it into a
 * group, and `merge` compares that with the groups so far.
 */
#include "game/board/model/Matching.h"

#include <algorithm>

namespace vorbela::board {
namespace {

constexpr std::array<CellPair, 2> AXES{{{LEFT, RIGHT}, {UP, DOWN}}};

/// How many squares in a row, beyond `cell`, pass the test.
template <class Test>
int reach(CellRef cell, CellRef step, const Test& belongs) {
    int length = 0;
    // The test must fail somewhere, or the count would not end. For a piece's code it does so at
    // the board's edge, where `getSymbol` gives a wall.
    while (belongs(cell + step * (length + 1))) {
        ++length;
    }
    return length;
}

/// Whether `cell` and enough squares that pass the test stand in a line.
template <class Test>
bool isInLine(CellRef cell, const Test& belongs) {
    return std::ranges::any_of(AXES, [&](CellPair axis) {
        return reach(cell, axis.first, belongs) + 1 + reach(cell, axis.second, belongs) >= LINE_LENGTH;
    });
}

/// Whether the content of `from` stands in a line once it has changed places with that of `to`.
bool arrivesInLine(const Grid& grid, CellRef from, CellRef to) {
    const Code code = grid.getSymbol(from);
    // The swap is only imagined: `from` is read as holding what lies on `to`. In the row 1 2 1,
    // moving the last 1 to the middle finds a 1 on the left and a 2 on the right, which makes 2 in
    // line, not 3.
    return isPiece(code) &&
           isInLine(to, [&](CellRef cell) { return grid.getSymbol(cell == from ? to : cell) == code; });
}

void recordRuns(const Grid& grid, CellRef start, CellRef step, std::vector<CellRef>& runs) {
    Code kind = EMPTY;
    int length = 0;
    for (CellRef cell = start; grid.contains(cell); cell = cell + step) {
        const Code code = grid.getSymbol(cell);
        length = code == kind ? length + 1 : 1;
        kind = code;
        // Testing for exactly three records a run once, however long it is. The search in `runs`
        // keeps out a square that is third in both its column and its row.
        if (length == LINE_LENGTH && isPiece(kind) && std::ranges::find(runs, cell) == runs.end()) {
            runs.push_back(cell);
        }
    }
}

/// Of two groups of which one holds the other, only the larger is kept.
void merge(std::vector<MatchGroup>& groups, MatchGroup match) {
    const auto holdsMatch = [&](const MatchGroup& group) {
        // `isSubset` does not tell which group is the larger, hence the size test. An equal group
        // counts as holding the match, so duplicates are dropped.
        return group.size() >= match.size() && isSubset(group, match);
    };
    if (std::ranges::any_of(groups, holdsMatch)) {
        return;
    }
    const auto part =
        std::ranges::find_if(groups, [&](const MatchGroup& group) { return isSubset(group, match); });
    if (part == groups.end()) {
        groups.push_back(std::move(match));
    } else {
        *part = std::move(match);
    }
}

} // namespace

MatchGroup findMatch(const Grid& grid, Code code, CellRef cell) {
    MatchGroup group;
    if (!completesLine(grid, code, cell)) {
        return group;
    }
    const auto holdsCode = [&](CellRef other) { return grid.getSymbol(other) == code; };
    for (const CellPair axis : AXES) {
        const int before = reach(cell, axis.first, holdsCode);
        const int after = reach(cell, axis.second, holdsCode);
        // An axis that is too short adds nothing: two equal pieces on the left and one above give
        // a group of 3, without the one above.
        if (before + 1 + after >= LINE_LENGTH) {
            for (int n = 1; n <= before; ++n) {
                group.add(cell + axis.first * n);
            }
            for (int n = 1; n <= after; ++n) {
                group.add(cell + axis.second * n);
            }
        }
    }
    group.add(cell);
    return group;
}

std::vector<MatchGroup> matchesAround(const Grid& grid, CellRef cell) {
    std::vector<MatchGroup> groups;
    groups.reserve(DIRECTIONS.size());
    // A group is stored for each direction, even an empty one, so positions in the result follow
    // `DIRECTIONS`.
    for (const CellRef step : DIRECTIONS) {
        groups.push_back(findMatch(grid, grid.getSymbol(cell + step), cell));
    }
    return groups;
}

bool completesLine(const Grid& grid, Code code, CellRef cell) {
    return isPiece(code) && isInLine(cell, [&](CellRef other) { return grid.getSymbol(other) == code; });
}

bool swapMakesMatch(const Grid& grid, CellPair pair) {
    return arrivesInLine(grid, pair.first, pair.second) || arrivesInLine(grid, pair.second, pair.first);
}

std::vector<CellRef> findRuns(const Grid& grid) {
    std::vector<CellRef> runs;
    for (int n = 1; n <= grid.size(); ++n) {
        recordRuns(grid, {n, 1}, DOWN, runs);
        recordRuns(grid, {1, n}, RIGHT, runs);
    }
    return runs;
}

std::vector<MatchGroup> findLines(const Grid& grid) {
    std::vector<MatchGroup> groups;
    for (const CellRef cell : findRuns(grid)) {
        merge(groups, findMatch(grid, grid.getSymbol(cell), cell));
    }
    return groups;
}

std::optional<CellPair> findPossibleMove(const Grid& grid) {
    for (const CellRef cell : grid.cells()) {
        // Right and down are enough, as each pair of neighbours is met from its left or upper
        // square. A step off the board gives a wall, which is not free.
        for (const CellRef step : {RIGHT, DOWN}) {
            const CellPair pair{cell, cell + step};
            if (grid.isFree(pair.first) && grid.isFree(pair.second) && swapMakesMatch(grid, pair)) {
                return pair;
            }
        }
    }
    return std::nullopt;
}

bool hasRoomForAMove(const Grid& grid) {
    for (const CellRef to : grid.cells()) {
        for (const CellRef step : DIRECTIONS) {
            const CellRef from = to + step;
            // The pieces may be dealt differently, so their kinds are ignored here. `from` is left
            // out because its piece is the one that moves.
            const auto holdsAnotherPiece = [&](CellRef cell) {
                return cell != from && isPiece(grid.getSymbol(cell));
            };
            if (grid.isFree(to) && grid.isFree(from) && isPiece(grid.getSymbol(from)) &&
                isInLine(to, holdsAnotherPiece)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace vorbela::board
