/*
 * Keeps the contents and the goal marks of a board in two tables addressed by the same squares.
 * Edits go straight to the tables, while content is read through `at`, which answers with a wall
 * outside the board.
 */
#include "game/board/model/Grid.h"

#include <algorithm>
#include <utility>

namespace vorbela::board {

Grid::Grid(int size) : size_(size) {
    for (int i = 1; i <= size; ++i) {
        for (int j = 1; j <= size; ++j) {
            cells_.push_back({i, j});
        }
    }
}

bool Grid::isEdible(CellRef cell) const {
    return isFree(cell) && (isPiece(getSymbol(cell)) || getSymbol(cell) == POWERUPS_COOKIE);
}

int Grid::countGoalCells() const {
    return static_cast<int>(std::ranges::count_if(cells_, [this](CellRef cell) { return isGoal(cell); }));
}

bool Grid::swapContents(CellPair pair) {
    // A square outside the board reads as a wall, so it is refused before the table is indexed.
    if (!isOccupied(pair.first) || !isOccupied(pair.second)) {
        return false;
    }
    std::swap(contents_[pair.first], contents_[pair.second]);
    return true;
}

void Grid::applyHits(std::span<MatchGroup> groups) {
    for (MatchGroup& group : groups) {
        for (Hit& hit : group.hits) {
            CellContent& content = contents_[hit.cell];
            // On a covered square only the modifier changes: the content and the goal mark stay
            // until a hit finds no modifier.
            if (content.mod == Modifier::None) {
                content = {};
                goals_[hit.cell] = false;
            } else {
                content.mod = afterHit(content.mod);
                hit.modifyTo = content.mod;
            }
        }
    }
}

} // namespace vorbela::board
