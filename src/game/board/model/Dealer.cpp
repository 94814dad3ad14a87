/*
 * Deals the pieces of a board, for its first layout and for a redraw. Both test each square
 * against the grid as it stands at that moment, so it is the last piece of a would-be line that is
 * kept from completing it.
 */
#include "game/board/model/Dealer.h"

#include "game/board/model/Matching.h"

namespace vorbela::board {

Code Dealer::randomPiece(const Grid& grid, CellRef cell) {
    // There must be no more than CELL_BASE kinds. If 2 and 4 out of 5 kinds complete a line, this
    // holds 1, 3, 5 and count is 3.
    std::array<Code, CELL_BASE> allowed{};
    int count = 0;
    for (Code kind = 1; kind <= numSymbols_; ++kind) {
        if (!completesLine(grid, kind, cell)) {
            allowed[count++] = kind;
        }
    }
    return count > 0 ? allowed[random_.between(0, count - 1)] : randomSymbol();
}

void Dealer::redrawPieces(Grid& grid) {
    for (const CellRef cell : grid.cells()) {
        if (isPiece(grid.getSymbol(cell))) {
            grid.setSymbol(cell, randomPiece(grid, cell));
        }
    }
}

Grid Dealer::loadBoard(const LevelRecord& level, GoalMode goalMode) {
    Grid grid(level.boardSize);
    for (const SpecialPlacement& special : level.specials) {
        grid.put({special.i, special.j}, {translate(special.obj.sym), special.obj.mod});
    }
    // Walls go in before the draw below, which fills only squares that are still EMPTY.
    for (const CellRef cell : grid.cells()) {
        if (!level.isPlayable(cell)) {
            grid.put(cell, {WALL});
        } else if (goalMode == GoalMode::GoalBoard && level.isGoal(cell)) {
            grid.markGoal(cell);
        }
    }
    for (const CellRef cell : grid.cells()) {
        if (grid.getSymbol(cell) == EMPTY) {
            grid.setSymbol(cell, randomPiece(grid, cell));
        }
    }
    return grid;
}

} // namespace vorbela::board
