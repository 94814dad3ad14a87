#pragma once

#include "game/board/model/Grid.h"
#include "game/board/model/Rules.h"

namespace vorbela::board {

/// What a bomb or a shelf power-up fired at `center` hits, in the order in which the player sees it go.
/// A code that hits nothing gives no group.
std::vector<MatchGroup> computePowerupEliminations(const Grid& grid, Code powerup, CellRef center,
                                                   const Rules& rules);

} // namespace vorbela::board
