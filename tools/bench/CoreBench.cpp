#include "drive/Drive.h"
#include "managers/ApplicationManager.h"
#include "managers/player/PersistentDataManager.h"
#include "screens/Context.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace vorbela {
namespace {

/// A game after its first start, on the embedded server. When it cannot start, the benchmark is skipped.
class StartedGame {
public:
    explicit StartedGame(benchmark::State& state)
        : drive_(Drive::start({.host = {.dataFolder = folder_.path()}})) {
        if (!drive_) {
            state.SkipWithError(drive_.failure().message.c_str());
        }
    }

    explicit operator bool() const { return static_cast<bool>(drive_); }
    Context& context() const { return (*drive_)->context(); }
    host::HeadlessHost& host() const { return (*drive_)->host(); }

private:
    TempFolder folder_;
    Result<std::unique_ptr<Drive>> drive_;
};

/// What the top bar reads at every refresh: coins and energy, from data.db and not from a copy. The aim is
/// 0.1 ms.
void balanceReadFromTheStore(benchmark::State& state) {
    const StartedGame game(state);
    if (!game) {
        return;
    }
    const PersistentDataManager& data = game.context().data;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(data.getCoins() + data.getEnergy());
    }
}
BENCHMARK(balanceReadFromTheStore)->Unit(benchmark::kMicrosecond);

/// Coins and their receipt, stored together and on the disk when it returns. The aim is 10 ms.
void paymentStoredDurably(benchmark::State& state) {
    const StartedGame game(state);
    if (!game) {
        return;
    }
    PersistentDataManager& data = game.context().data;
    int receipt = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (data.payOnce(fmt::format("bench {}", ++receipt), 1) != Payment::Made) {
            state.SkipWithError("the payment could not be stored");
            return;
        }
    }
}
BENCHMARK(paymentStoredDurably)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A signed request for the configuration, over HTTP to the embedded server and back, and its reply applied.
/// The aim is 10 ms.
void configurationRoundTrip(benchmark::State& state) {
    const StartedGame game(state);
    if (!game) {
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        game.context().application.getConfig();
        // The frame waits for the reply and delivers it.
        game.host().wait(FRAME_TIME);
    }
}
BENCHMARK(configurationRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vorbela
