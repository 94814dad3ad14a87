#include "drive/BoardSubject.h"
#include "game/board/BoardEngine.h"
#include "game/board/model/Matching.h"
#include "game/board/view/BoardGeometry.h"
#include "managers/SceneIds.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace vorbela::board {
namespace {

/// A swap with all its cascades and the search for the next one, on the board with the most cascades: a full
/// one of four kinds. The aim is 20 µs.
void boardMoveWithCascades(benchmark::State& state) {
    BoardModel model = BoardModel::deal(*LevelTable::standard().select(GameMode::Snack, 1), 1, CURRENT_RULES);
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto move = findPossibleMove(model.grid())) {
            benchmark::DoNotOptimize(model.resolveSwap(*move));
        } else {
            model.shuffleBoard();
            model.settle();
        }
    }
}
BENCHMARK(boardMoveWithCascades)->Unit(benchmark::kMicrosecond);

/// Turns one kind of four into another, which leaves lines all over the board.
void startHeavyCascade(Drive& drive, BoardEngine& engine) {
    if (engine.start()) {
        return;
    }
    drive.host().wait(3s);
    const Round& round = *engine.round();
    CellRef other{1, 2};
    while (round.model.grid().getSymbol(other) == round.model.grid().getSymbol({1, 1})) {
        other = other + DOWN;
    }
    round.shelf.onSelect(POWERUPS_MAGICWAND);
    drive.host().tap(BOARD_ORIGIN + centerOf({1, 1}));
    drive.host().tap(BOARD_ORIGIN + centerOf(other));
    drive.host().wait(690ms);
}

/// One frame's update and draw list while that cascade plays, rasterising aside. The aim is 0.5 ms.
void boardFrameOfAHeavyCascade(benchmark::State& state) {
    const TempFolder folder;
    const BoardHost host = *BoardHost::from({.mode = "snack", .level = 1});
    const auto drive = Drive::start(
        {.host = {.dataFolder = folder.path(), .seed = 1, .startTime = 1'700'000'000}}, subjectOf(host));
    if (!drive) {
        state.SkipWithError(drive.failure().message.c_str());
        return;
    }
    Stage& stage = (*drive)->host().stage();
    BoardEngine& engine = *host.engine();
    DrawList list;
    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        // Its first two seconds are the heaviest.
        if (frame++ % 120 == 0) {
            state.PauseTiming();
            startHeavyCascade(**drive, engine);
            state.ResumeTiming();
        }
        stage.runtime().advance(FRAME_TIME);
        stage.render(list);
    }
}
BENCHMARK(boardFrameOfAHeavyCascade)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorbela::board
