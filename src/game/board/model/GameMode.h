#pragma once

#include "platform/core/Result.h"

#include <string_view>

namespace vorbela::board {

enum class GameMode {
    /// A numbered level, dealt the same way every time, with a time bonus.
    Classic,
    /// A numbered level, dealt anew every time.
    Map,
    /// No clock and no end: a full combo meter leads to the next stage.
    Zen,
    /// As many points as the clock allows.
    Snack,
};

/// From "classic", "map", "zen" or "snack".
Result<GameMode> parseGameMode(std::string_view name);

constexpr bool playsNumberedLevels(GameMode mode) {
    return mode == GameMode::Classic || mode == GameMode::Map;
}

/// What completes a level.
enum class GoalMode {
    /// Every goal square has lost a piece.
    GoalBoard,
    /// Enough pieces of each kind are gone.
    GoalSymbols,
    /// Three stars have been caught.
    GoalItems,
    NoGoal,
};

/// Also the name of the goal's picture in the "game" sheet.
std::string_view nameOf(GoalMode mode);

} // namespace vorbela::board
