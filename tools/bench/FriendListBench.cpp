#include "DrivenGame.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

/// Ten friends are enough for this much travel, so both lists build rows at the same rate.
constexpr int FRAMES_EACH_WAY = 40;
constexpr float POINTS_A_FRAME = 9;

SelectFriendParams manyFriends(std::int64_t count) {
    SelectFriendParams params;
    for (std::int64_t i = 0; i < count; ++i) {
        params.friendList.push_back({.id = std::to_string(i), .name = fmt::format("Amico {}", i)});
    }
    return params;
}

/// One frame's update and draw list, while the friend picker scrolls to and fro at the end of its list. The
/// aim is that 5,000 friends cost at most twice what 10 do.
void frameOfScrollingFriends(benchmark::State& state) {
    DrivenGame game(state);
    if (!game) {
        return;
    }
    game.show(scenes::SELECT_FRIEND, manyFriends(state.range()));

    Stage& stage = game.host().stage();
    stage.wheel(SCREEN_CENTER, -1e6F);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        stage.wheel(SCREEN_CENTER, frame++ / FRAMES_EACH_WAY % 2 == 0 ? POINTS_A_FRAME : -POINTS_A_FRAME);
        game.runFrames();
    }
    state.counters["commands"] = game.commandCount();
}
BENCHMARK(frameOfScrollingFriends)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorbela
