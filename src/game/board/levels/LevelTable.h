#pragma once

#include "game/board/model/LevelRecord.h"

namespace vorbela::board {

/// Everything that can be played.
struct LevelTable {
    /// Level 1 comes first.
    std::vector<LevelRecord> levels;
    LevelRecord zenMode;
    LevelRecord snackMode;

    /// The game's own levels.
    static LevelTable standard();

    int count() const { return static_cast<int>(levels.size()); }
    /// Fails when there is no such level, or when its record is malformed. Zen and snack only show the
    /// number.
    Result<Level> select(GameMode mode, int number, int zenStage = 1) const;
};

} // namespace vorbela::board
