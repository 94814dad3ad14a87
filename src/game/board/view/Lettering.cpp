/*
 * Creates texts that animate in and out and then remove themselves, and makes a lasting label
 * replay its entrance when it changes. The banners share one path: createBanner places the text,
 * byLetter describes how its letters come and go, and playOnce starts both phases. Floating text
 * uses playOnce with poses of its own.
 */
#include "game/board/view/Lettering.h"

namespace vorbela::board {
namespace {

using Phase = InOutEffect::Phase;

FXText& createBanner(TextEngine& engine, Node& parent, std::string text) {
    // The parent may be moved or scaled, so the screen's centre is first turned into its
    // coordinates.
    const Vec2 center = parent.screenToLocal(SCREEN_CENTER);
    return engine.CreateText(parent,
                             {.fontName = "gf", .text = std::move(text), .x = center.x, .y = center.y});
}

void playOnce(FXText& text, const Phase& in, const Phase& out) {
    text.applyInOutTransition({.in = in, .out = out, .startNow = true, .autoRemoveText = true});
}

} // namespace

// `growth` multiplies the scale of the first glyph, which stands for them all: a resting scale of
// 0.5 and a growth of 4 give 2. An empty text has no first glyph and counts as 1.
Phase byLetter(const FXText& text, float growth, Duration charDelay, Duration time, Duration delay) {
    // A glyph rests at its charset's scale.
    const float resting = text.glyphs().empty() ? 1 : text.glyphs().front()->scale.x;
    return {.mode = InOutEffect::Mode::LeftRight,
            .delay = delay,
            .charDelay = charDelay,
            .pose = {.scale = growth * resting, .alpha = 0},
            .time = time,
            .easing = easing::outQuad,
            .hidesChars = true};
}

void popInOnChange(FXText& label) {
    label.applyInOutTransition({.in = byLetter(label, 2, 30ms, 200ms), .restartOnChange = true});
}

void showStartBanner(TextEngine& engine, Node& parent, std::string text) {
    FXText& banner = createBanner(engine, parent, std::move(text));
    playOnce(banner, byLetter(banner, 4, 50ms, 300ms, 100ms), byLetter(banner, 4, 50ms, 300ms, 400ms));
}

void showNoMovesBanner(TextEngine& engine, Node& parent, std::string text) {
    FXText& banner = createBanner(engine, parent, std::move(text));
    // A growth of 1 keeps the letters at their resting size, so on the way out they only fade.
    playOnce(banner, byLetter(banner, 2, 40ms, 400ms), byLetter(banner, 1, 40ms, 400ms, 500ms));
}

void showFreeTimeBanner(TextEngine& engine, Node& parent, std::string text) {
    FXText& banner = createBanner(engine, parent, std::move(text));
    playOnce(banner, byLetter(banner, 2, 40ms, 500ms), {.delay = 350ms, .pose = {.alpha = 0}, .time = 150ms});
}

void showFloatingText(TextEngine& engine, Node& parent, FloatingText floating) {
    const Vec2 from = floating.from;
    FXText& text = engine.CreateText(parent, {.fontName = "small",
                                              .text = std::move(floating.text),
                                              .x = from.x,
                                              .y = from.y - floating.rise,
                                              .charSpacing = -3,
                                              .lineSpacing = -4,
                                              .color = floating.color});
    playOnce(
        text,
        {.delay = floating.delay,
         .pose = {.y = from.y, .alpha = 0},
         .time = 750ms,
         .easing = easing::outQuad},
        {.pose = {.y = from.y - 2 * floating.rise, .alpha = 0}, .time = 250ms, .easing = easing::inQuad});
}

} // namespace vorbela::board
