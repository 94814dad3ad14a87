/*
 * Draws four cells with their signs, and over them one text whose glyphs are the digits. The fade
 * is applied once, in the constructor, and `restartOnChange` replays it whenever `show` sets new
 * characters. The scale belongs to the glyphs and not to the text, so `fitDigits` has to follow
 * each change of characters.
 */
#include "ui/widgets/FlipClock.h"

namespace vorbela {
namespace {

// The cells of a pair are 34 apart, the same as `DIGIT_SPACING`, and the two pairs are 44 apart
// across the middle.
constexpr float CELL_CENTERS[] = {-56, -22, 22, 56};
constexpr float TITLE_Y = -29;
constexpr Vec2 MINUTES_SIGN{40, 27};
constexpr Vec2 HOURS_SIGN{-40, 27};

/// The spacing puts one digit on each cell, and the scale makes it fit there.
constexpr float DIGIT_SPACING = 34;
constexpr float DIGIT_SCALE = 0.24F;
// Being shorter than the fade, it makes the fades overlap: each glyph begins 40 ms after its right
// neighbour, which still has 160 ms to go.
constexpr Duration DIGIT_STAGGER = 40ms;
constexpr Duration DIGIT_FADE_TIME = 200ms;
constexpr Duration DIGIT_HOLD = 200ms;

} // namespace

FlipClock::FlipClock(Runtime& runtime, Kit kit) : Group(runtime) {
    kit.sprites.newImageRect(*this, "gui2", "sign_countdown", {{0, TITLE_Y}});
    kit.sprites.newImageRect(*this, "gui2", "sign_hours", {HOURS_SIGN});
    kit.sprites.newImageRect(*this, "gui2", "sign_minutes", {MINUTES_SIGN});
    for (const float x : CELL_CENTERS) {
        kit.sprites.newImageRect(*this, "gui", "display_flipclock", {{x, 0}});
    }

    digits_ = &kit.text.CreateText(*this, {.fontName = "wnum",
                                           .text = "00 00",
                                           .x = 2,
                                           .y = 17,
                                           .textFlow = Align::Center,
                                           .charSpacing = DIGIT_SPACING,
                                           .charBaseLine = BaseLine::Top});
    fitDigits();
    digits_->applyInOutTransition({.in = InOutEffect::Phase{.mode = InOutEffect::Mode::RightLeft,
                                                            .charDelay = DIGIT_STAGGER,
                                                            .pose = {.alpha = 0},
                                                            .time = DIGIT_FADE_TIME},
                                   // It ends where the digits already stand, so that they stay in full view.
                                   .out = InOutEffect::Phase{.mode = InOutEffect::Mode::RightLeft,
                                                             .delay = DIGIT_HOLD,
                                                             .charDelay = DIGIT_STAGGER,
                                                             .pose = {.alpha = 1},
                                                             .time = DIGIT_FADE_TIME},
                                   .restartOnChange = true});
}

void FlipClock::show(std::chrono::seconds left) {
    // 3725 seconds give "01 02". The width of 2 is a minimum, so `left` must stay under 100 hours
    // to fit the two hour cells.
    digits_->updateChars(fmt::format("{:02} {:02}", left / 1h, left % 1h / 1min));
    fitDigits();
}

void FlipClock::fitDigits() {
    for (FXChar* digit : digits_->glyphs()) {
        // Scaling the text instead would shrink the spacing too, from 34 to about 8.
        digit->setScale(DIGIT_SCALE);
    }
}

} // namespace vorbela
