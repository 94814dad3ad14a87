#include "host/HeadlessHost.h"
#include "platform/display/Sprite.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace vorbela {
namespace {

constexpr int SPRITE_COUNT = 500;

/// Sprites that play their frames while they travel, turn and grow.
void addMovingSprites(Node& layer) {
    Runtime& runtime = layer.runtime();
    const auto sheet = ImageSheet::loadGrid(runtime, {"sprites/game_sheet.png"}, {32, 32}, 16, {512, 512});
    const auto anywhere = [&random = runtime.random()] {
        return SCREEN_SIZE * Vec2{random.fraction(), random.fraction()};
    };
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        Sprite& sprite = layer.addAt<Sprite>(anywhere(), sheet, Sequence{.count = 16, .time = 500ms});
        sprite.play();
        const Vec2 goal = anywhere();
        sprite.animateTo({.x = goal.x, .y = goal.y, .scale = 2, .rotation = 360},
                         {.time = 3s, .repeats = true});
    }
}

/// One frame's update and draw list, rasterising aside. The aim is 0.2 ms.
void frameOf500MovingSprites(benchmark::State& state) {
    const TempFolder folder;
    const auto host = host::HeadlessHost::open({.dataFolder = folder.path(), .seed = 1});
    if (!host) {
        state.SkipWithError(host.failure().message.c_str());
        return;
    }
    Stage& stage = (*host)->stage();
    addMovingSprites(stage.scenes());
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        stage.runtime().advance(FRAME_TIME);
        stage.render(list);
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(frameOf500MovingSprites)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorbela
