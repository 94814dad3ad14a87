#include "WatchedProgram.h"
#include "programs/Mark.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace vorbela {
namespace {

using Mark = WatchedProgram::Mark;

constexpr auto FLOOR = "../bench/vorbela-floor";
constexpr auto TOUR = "../bench/vorbela-tour";
constexpr auto NO_WINDOW = "a program showed no frame";
constexpr int LAUNCHES = 21;

double inMilliseconds(Duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

Duration median(std::vector<Duration> spans) {
    std::ranges::sort(spans);
    return spans[spans.size() / 2];
}

/// From the start of the process to the menu's first frame, in turns with the floor. The counters are
/// medians, and the aim is 1.4 times the floor.
void startToFirstFrame(benchmark::State& state, bool firstLaunch) {
    const auto launch = [](const TempFolder& data) {
        return WatchedProgram("vorbela", {"--data-dir", data.path()}).nextMark();
    };
    // This also fills the system's caches, for both alike.
    const TempFolder used;
    launch(used);

    std::vector<Duration> floors;
    std::vector<Duration> games;
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder fresh;
        const auto floor = WatchedProgram(FLOOR).nextMark();
        const auto game = launch(firstLaunch ? fresh : used);
        if (!floor || !game) {
            state.SkipWithError(NO_WINDOW);
            return;
        }
        floors.push_back(floor->time);
        games.push_back(game->time);
        state.SetIterationTime(toSeconds(game->time));
    }
    state.counters["floorMs"] = inMilliseconds(median(floors));
    state.counters["gameMs"] = inMilliseconds(median(games));
    state.counters["timesFloor"] = state.counters["gameMs"] / state.counters["floorMs"];
}
BENCHMARK_CAPTURE(startToFirstFrame, firstLaunch, true)
    ->Iterations(LAUNCHES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstFrame, laterLaunch, false)
    ->Iterations(LAUNCHES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Empty when the tour broke off.
std::vector<Mark> marksOf(WatchedProgram& tour) {
    std::vector<Mark> all;
    while (const auto mark = tour.nextMark()) {
        if (all.emplace_back(*mark).label == marks::REST_ENDS) {
            return all;
        }
    }
    return {};
}

/// From asking for a screen to the end of the next frame.
void countReturns(benchmark::State& state, const std::vector<Mark>& all) {
    std::vector<Duration> spans;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i - 1].label == marks::RETURN) {
            spans.push_back(all[i].time - all[i - 1].time);
        }
    }
    state.counters["returnMs"] = inMilliseconds(median(spans));
    state.counters["slowestReturnMs"] = inMilliseconds(std::ranges::max(spans));
}

void countRest(benchmark::State& state, const std::vector<Mark>& all) {
    const auto begin = std::ranges::find(all, marks::REST_BEGINS, &Mark::label);
    const double seconds = toSeconds(all.back().time - begin->time);
    const auto frames = std::ranges::count(begin, all.end(), marks::FRAME, &Mark::label);
    state.counters["hubFps"] = static_cast<double>(frames) / seconds;
    state.counters["hubCpuPercent"] = 100 * toSeconds(all.back().cpuTime - begin->cpuTime) / seconds;
}

/// Every screen twice with real drawing, then the untouched hub. The aims: a peak of 80 MiB over the floor's,
/// 16 ms to return to a screen, and on the hub two frames a second and 3 % of one core.
void tourOfEveryScreen(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder data;
        WatchedProgram tour(TOUR, {"--data-dir", data.path()});
        const std::vector<Mark> all = marksOf(tour);
        WatchedProgram floor(FLOOR);
        if (all.empty() || !floor.nextMark()) {
            state.SkipWithError(NO_WINDOW);
            return;
        }
        state.counters["floorMiB"] = floor.peakMebibytes();
        state.counters["gameMiB"] = tour.peakMebibytes();
        countReturns(state, all);
        countRest(state, all);
    }
}
BENCHMARK(tourOfEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vorbela
