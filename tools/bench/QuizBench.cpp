#include "DrivenGame.h"
#include "game/quiz/ScalataManager.h"

namespace vorbela {
namespace {

constexpr Duration CLIMB_TIME = (Climb::PHASE1_SECONDS + Climb::PHASE2_SECONDS) * 1s;
/// Guessing at this pace keeps the progress row moving to and fro.
constexpr Duration GUESS_INTERVAL = 1500ms;

/// Joins a challenge on the embedded server. The returned player always gives the first answer.
std::unique_ptr<Scope> startGuessing(DrivenGame& game) {
    game.show(scenes::SCALATA_GAME);
    game.host().press("OK");
    Runtime& runtime = game.host().runtime();
    auto player = std::make_unique<Scope>(runtime);
    player->every(GUESS_INTERVAL, [&runtime] { runtime.events().raise(QuestionEvent{1}); });
    return player;
}

/// One frame's update and draw list, while the solo match's opening wheel turns. The aim is 0.2 ms.
void frameOfTheTurningWheel(benchmark::State& state) {
    constexpr int FRAMES_OF_A_TURN = 100;
    DrivenGame game(state);
    while (game && state.KeepRunningBatch(FRAMES_OF_A_TURN)) {
        state.PauseTiming();
        game.show(scenes::SOLO_GAME);
        state.ResumeTiming();
        game.runFrames(FRAMES_OF_A_TURN);
    }
    state.counters["commands"] = game.commandCount();
}
BENCHMARK(frameOfTheTurningWheel)->Unit(benchmark::kMillisecond);

/// Every frame of a climb that uses all its time. The aims are 0.2 ms a frame and 200 times real time.
void wholeClimb(benchmark::State& state) {
    constexpr auto FRAMES = static_cast<int>(CLIMB_TIME / FRAME_TIME);
    DrivenGame game(state);
    while (game && state.KeepRunning()) {
        state.PauseTiming();
        const auto player = startGuessing(game);
        state.ResumeTiming();
        game.runFrames(FRAMES);
    }
    using benchmark::Counter;
    state.counters["commands"] = game.commandCount();
    state.counters["frame"] = Counter(FRAMES, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["gameSeconds"] = Counter(toSeconds(CLIMB_TIME), Counter::kIsIterationInvariantRate);
}
BENCHMARK(wholeClimb)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vorbela
