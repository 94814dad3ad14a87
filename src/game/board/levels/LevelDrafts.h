#pragma once

#include "game/board/model/LevelRecord.h"

namespace vorbela::board {

/// Finished levels, one for each goal, that have no number yet.
std::vector<LevelRecord> spareLevels();

/// A record to copy when writing a new level.
struct LevelSample {
    LevelRecord record;
    /// The slices of the map that it uncovers, in the sample that has no goal.
    std::vector<CellRef> mapSlices;
};

std::vector<LevelSample> levelSamples();

} // namespace vorbela::board
