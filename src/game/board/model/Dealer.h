#pragma once

#include "game/board/model/Grid.h"
#include "game/board/model/LevelRecord.h"
#include "platform/core/Random.h"

namespace vorbela::board {

/// Draws the pieces of one board. The same seed deals the same game.
class Dealer {
public:
    Dealer(int numSymbols, std::uint64_t seed) : numSymbols_(numSymbols), random_(seed) {}

    /// Any kind, whatever lines it makes.
    Code randomSymbol() { return random_.between(1, numSymbols_); }
    /// A kind that completes no line on `cell`, or any kind when all of them do.
    Code randomPiece(const Grid& grid, CellRef cell);
    /// Gives every piece a new kind, under the modifier that it has.
    void redrawPieces(Grid& grid);
    /// The board on which a well-formed level begins.
    Grid loadBoard(const LevelRecord& level, GoalMode goalMode);

private:
    int numSymbols_;
    Random random_;
};

} // namespace vorbela::board
