#include "drive/Drive.h"
#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace vorbela {
namespace {

/// Five minutes of game time, which keeps the whole run inside one objective day.
constexpr int FRAMES = 18'000;
constexpr Timestamp MORNING = 1'700'000'000 - 12 * 3600;

/// One frame's update and draw list on the hub, with an objective running. The aim is 0.2 ms.
void frameOfTheHub(benchmark::State& state) {
    const TempFolder folder;
    const auto drive = Drive::start({.host = {.dataFolder = folder.path(), .seed = 1, .startTime = MORNING}});
    if (!drive) {
        state.SkipWithError(drive.failure().message.c_str());
        return;
    }
    host::HeadlessHost& host = (*drive)->host();
    host.wait(5s);
    (*drive)->context().scenes.goTo(scenes::HUB);
    host.wait(1s);

    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        host.stage().runtime().advance(FRAME_TIME);
        host.stage().render(list);
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(frameOfTheHub)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorbela
