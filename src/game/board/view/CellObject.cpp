/*
 * Draws a symbol with its modifier on top, and can be reset for use on another square. The
 * symbol's picture has transitions of its own, apart from those of the whole object, so morphing
 * and pulsing do not disturb each other. Pulsing is a loop in which pulse() ends in keepPulsing(),
 * which starts the next round or lets the object come to rest.
 */
#include "game/board/view/CellObject.h"

namespace vorbela::board {
namespace {

constexpr auto MORPH_TIME = 150ms;
constexpr auto SQUEEZE_TIME = 180ms;
constexpr float SQUEEZED = 0.9F;

} // namespace

// The wall pictures only fill the images until reset() gives the real content.
CellObject::CellObject(Runtime& runtime, const BoardArt& art)
    : Group(runtime), art_(art), obj_(add<Image>(art.wall())), mod_(add<Image>(art.wall())) {}

void CellObject::reset(CellContent content) {
    cancelTransitions();
    obj_.cancelTransitions();
    // The cancelled transitions take the callback that ends a pulse with them. Were pulsing_ left
    // true, setSelected could never start another.
    selected_ = pulsing_ = false;
    setPose({.scale = art_.look().cellScale, .alpha = 1});
    obj_.setScale(1);
    obj_.picture = art_.content(content.sym);
    content_.sym = content.sym;
    setModifier(content.mod);
}

void CellObject::setModifier(Modifier modifier) {
    content_.mod = modifier;
    mod_.picture = art_.overlay(modifier);
    mod_.visible = modifier != Modifier::None;
}

void CellObject::morphInto(Code code, Duration delay) {
    content_.sym = code;
    obj_.cancelTransitions();
    obj_.animateTo({.scale = 0.1F}, {.time = MORPH_TIME, .delay = delay, .onComplete = [this] {
                                         // Reads the code when the picture has shrunk, not when
                                         // the morph was ordered.
                                         obj_.picture = art_.content(content_.sym);
                                         obj_.animateTo({.scale = 1}, {.time = MORPH_TIME});
                                     }});
}

void CellObject::setSelected(bool selected) {
    selected_ = selected;
    // Deselecting only lowers the flag, and the round under way plays to its end. Selecting again
    // before then keeps that round going instead of starting a second one over it.
    if (selected && !std::exchange(pulsing_, true)) {
        pulse();
    }
}

void CellObject::pulse() {
    const float resting = art_.look().cellScale;
    animateTo({.yScale = SQUEEZED}, {.time = SQUEEZE_TIME, .easing = easing::outQuad});
    // Brings the width back from the round before, which left it squeezed.
    animateTo({.xScale = resting}, {.time = SQUEEZE_TIME});
    animateTo({.yScale = resting}, {.time = SQUEEZE_TIME, .delay = SQUEEZE_TIME});
    // The last of the four to end, at 380 ms against 360 ms for the height, so the next round
    // starts from here.
    animateTo({.xScale = SQUEEZED},
              {.time = SQUEEZE_TIME, .delay = 200ms, .easing = easing::outQuad, .onComplete = [this] {
                   keepPulsing();
               }});
}

void CellObject::keepPulsing() {
    pulsing_ = selected_;
    if (pulsing_) {
        pulse();
    } else {
        // The width is still at 0.9 when a round ends and has to be let out.
        animateTo({.scale = art_.look().cellScale}, {.time = 50ms, .delay = 50ms});
    }
}

} // namespace vorbela::board
