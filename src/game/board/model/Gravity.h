#pragma once

#include "game/board/model/BoardAction.h"
#include "game/board/model/Dealer.h"
#include "game/board/model/Rules.h"

namespace vorbela::board {

/// Lets the contents fall, through walls but not past ice, and fills each column from the top down to its
/// first ice.
BoardCollapse collapseBoard(Grid& grid, Dealer& dealer);

/// The stars, cookies and power-ups that have arrived at the bottom, each as a group of its own.
std::vector<MatchGroup> findCollectibles(const Grid& grid, Collecting collecting);

} // namespace vorbela::board
