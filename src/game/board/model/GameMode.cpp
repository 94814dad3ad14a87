/*
 * Turns names into game modes and goal modes into names. A name has to match letter for letter, so
 * "Zen" is refused.
 */
#include "game/board/model/GameMode.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace vorbela::board {
namespace {

constexpr std::array<std::pair<std::string_view, GameMode>, 4> GAME_MODES{{{"classic", GameMode::Classic},
                                                                           {"map", GameMode::Map},
                                                                           {"zen", GameMode::Zen},
                                                                           {"snack", GameMode::Snack}}};

} // namespace

Result<GameMode> parseGameMode(std::string_view name) {
    for (const auto& [known, mode] : GAME_MODES) {
        if (name == known) {
            return mode;
        }
    }
    // The text repeats the names in GAME_MODES and has to change along with them.
    return Failure{fmt::format("unknown game mode \"{}\": the modes are classic, map, zen and snack", name)};
}

std::string_view nameOf(GoalMode mode) {
    switch (mode) {
    case GoalMode::GoalBoard: return "goalboard";
    case GoalMode::GoalSymbols: return "goalsymbols";
    case GoalMode::GoalItems: return "goalitems";
    // With no default case, a compiler can warn when a new goal mode has no name here.
    case GoalMode::NoGoal: break;
    }
    return "nogoal";
}

} // namespace vorbela::board
