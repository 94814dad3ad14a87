/*
 * Fades a sprite in midway between two cells, at once or after a delay, and turns it by 90 degrees
 * unless both cells share the same `i`.
 */
#include "game/board/view/Hint.h"

#include "game/board/view/BoardGeometry.h"

namespace vorbela::board {
namespace {

constexpr auto HINT_DELAY = 10s;
constexpr auto FADE_TIME = 100ms;

} // namespace

Hint::Hint(Runtime& runtime, const BoardArt& art)
    : Sprite(runtime, art.hintSheet(), Sequence{.name = "hint", .count = 40}) {
    setPose({.scale = 2.F / 3, .alpha = 0});
}

void Hint::show(CellPair move) {
    position = (centerOf(move.first) + centerOf(move.second)) / 2;
    rotation = move.first.i == move.second.i ? 0 : 90;
    play();
    cancelTransitions();
    animateTo({.alpha = 1}, {.time = FADE_TIME});
}

void Hint::showLater(CellPair move) {
    callOff();
    timer_ = after(HINT_DELAY, [this, move] { show(move); });
}

void Hint::hide() {
    // Comes before the check, because a hint that is still waiting is not playing yet and would
    // otherwise appear later.
    callOff();
    if (isPlaying()) {
        pause();
        cancelTransitions();
        animateTo({.alpha = 0}, {.time = FADE_TIME});
    }
}

} // namespace vorbela::board
