#pragma once

#include "game/board/model/Scoreboard.h"

namespace vorbela::board {

/// The engine has been paused, and the host should show its pause popup.
struct PauseEvent {};

/// The time ran out before the goal was met. The older variant gives neither field.
struct GameOverEvent {
    std::optional<int> level;
    /// In seconds.
    std::optional<int> duration;
};

/// The goal was met, a snack's time ran out, or the player left a zen game.
struct LevelUpEvent {
    int level = 0;
    LevelScores scores;
    /// In seconds. The older variant gives neither this nor the stars.
    std::optional<int> duration;
    std::optional<int> stars;
};

} // namespace vorbela::board
