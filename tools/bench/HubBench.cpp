#include "DrivenGame.h"

namespace vorbela {
namespace {

/// Five minutes of game time, which keeps the whole run inside one objective day.
constexpr int FRAMES = 18'000;

/// One frame's update and draw list on the hub, with an objective running. The aim is 0.2 ms.
void frameOfTheHub(benchmark::State& state) {
    DrivenGame game(state);
    if (!game) {
        return;
    }
    game.show(scenes::HUB);
    for ([[maybe_unused]] auto iteration : state) {
        game.runFrames();
    }
    state.counters["commands"] = game.commandCount();
}
BENCHMARK(frameOfTheHub)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorbela
