/*
 * Moves contents down after squares have been emptied, and finds what has reached the bottom. Each
 * column is handled alone: dropColumn closes the gaps from below, then refillColumn fills what is
 * left open above the first ice. The order matters, as new pieces would otherwise take squares
 * that standing ones should fall into.
 */
#include "game/board/model/Gravity.h"

namespace vorbela::board {
namespace {

/// The content that would fall onto `cell`.
std::optional<CellRef> nextAbove(const Grid& grid, CellRef cell) {
    // Walls and empty squares are skipped, while ice ends the search even when a content lies
    // above it.
    for (CellRef above = cell + UP; above.j >= 1 && !isFrozen(grid.getModifier(above)); above = above + UP) {
        if (grid.isOccupied(above)) {
            return above;
        }
    }
    return std::nullopt;
}

void dropColumn(Grid& grid, int column, std::vector<Fall>& falls) {
    // Going up from the bottom, one pass is enough: with rows 7 and 8 empty, row 6 falls to 8,
    // then 5 to 7 and 4 to 6, each leaving a gap for a later step.
    for (CellRef cell{column, grid.size()}; cell.j > 1; cell = cell + UP) {
        if (const auto source = grid.getSymbol(cell) == EMPTY ? nextAbove(grid, cell) : std::nullopt) {
            grid.put(cell, grid.at(*source));
            grid.put(*source, {});
            falls.push_back({column, source->j, cell.j});
        }
    }
}

void refillColumn(Grid& grid, int column, Dealer& dealer, std::vector<NewPiece>& newPieces) {
    for (CellRef cell{column, 1}; grid.contains(cell) && !isFrozen(grid.getModifier(cell));
         cell = cell + DOWN) {
        if (grid.getSymbol(cell) == EMPTY) {
            grid.put(cell, {dealer.randomSymbol()});
            newPieces.push_back({cell, grid.getSymbol(cell)});
        }
    }
}

bool isReadyToGo(const Grid& grid, CellRef cell) {
    return grid.isFree(cell) && isCollectible(grid.getSymbol(cell));
}

MatchGroup collected(const Grid& grid, CellRef cell) {
    const Code code = grid.getSymbol(cell);
    return {{{cell}},
            code == POWERUPS_COOKIE ? std::nullopt : std::optional(Fx{.type = code, .quantity = 1})};
}

std::vector<MatchGroup> collectAtEachFoot(const Grid& grid) {
    std::vector<MatchGroup> groups;
    for (int column = 1; column <= grid.size(); ++column) {
        CellRef foot{column, grid.size()};
        // With walls on rows 7 and 8 of a column of 8, the foot is row 6.
        while (foot.j > 1 && !grid.isPlayable(foot)) {
            foot = foot + UP;
        }
        if (isReadyToGo(grid, foot)) {
            groups.push_back(collected(grid, foot));
        }
    }
    return groups;
}

std::vector<MatchGroup> collectOnLastRow(const Grid& grid) {
    std::vector<MatchGroup> groups;
    for (CellRef cell{1, grid.size()}; grid.contains(cell); cell = cell + RIGHT) {
        if (grid.holdsFreeStar(cell)) {
            groups.push_back({{{cell}}});
        }
    }
    if (!groups.empty()) {
        // Only the last star's group carries the count: with two stars, the first has no Fx from
        // here and the second has quantity 2.
        groups.back().fx = Fx{.type = POWERUPS_STAR, .quantity = static_cast<int>(groups.size())};
    }
    for (CellRef cell{1, grid.size()}; grid.contains(cell); cell = cell + RIGHT) {
        // The first pass has taken the free stars already, so they are left out here to keep them
        // from being collected twice.
        if (isReadyToGo(grid, cell) && !grid.holdsFreeStar(cell)) {
            groups.push_back(collected(grid, cell));
        }
    }
    return groups;
}

} // namespace

BoardCollapse collapseBoard(Grid& grid, Dealer& dealer) {
    BoardCollapse collapse;
    for (int column = 1; column <= grid.size(); ++column) {
        dropColumn(grid, column, collapse.falls);
        refillColumn(grid, column, dealer, collapse.newPieces);
    }
    return collapse;
}

std::vector<MatchGroup> findCollectibles(const Grid& grid, Collecting collecting) {
    return collecting == Collecting::OnTheLastRow ? collectOnLastRow(grid) : collectAtEachFoot(grid);
}

} // namespace vorbela::board
