/*
 * Draws a mascot sprite with a value on it and, if asked for, a title above. The state is held by
 * the sprite's frame and the label's alpha: showClosed() and showOpened() set both at once, while
 * showAnimated() reaches the open state through a timed sequence. update() changes the words only
 * and leaves that state alone.
 */
#include "ui/widgets/MascotToken.h"

#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr int OPEN_FRAMES = 32;
constexpr Duration GROW_TIME = 500ms;
// Counted from the start of showAnimated(): the value begins to fade in 700 ms after the unfolding
// starts and is full at 1400 ms.
constexpr Duration VALUE_DELAY = 1200ms;
constexpr Duration VALUE_FADE = 200ms;
constexpr float TITLE_Y = -25;

// The delay adds up over the characters: the fourth starts after 90 ms and is in place at 290 ms.
InOutEffect zoomingIn() {
    return {.in = InOutEffect::Phase{.mode = InOutEffect::Mode::RightLeft,
                                     .charDelay = 30ms,
                                     .pose = {.scale = 2, .alpha = 0},
                                     .time = 200ms,
                                     .easing = easing::outQuad,
                                     .hidesChars = true},
            .restartOnChange = true};
}

} // namespace

MascotToken::MascotToken(Runtime& runtime, Kit kit, std::optional<std::string_view> title, std::string value,
                         float yOffset)
    : Group(runtime),
      yOffset_(yOffset),
      sprite_(
          kit.sprites.newSprite(*this, "tarvolino", {.name = "open", .count = OPEN_FRAMES, .loopCount = 1})),
      label_(kit.text.CreateText(*this, {.fontName = "wnump",
                                         .text = std::move(value),
                                         .x = 5,
                                         .y = title ? 25.F : 37.F,
                                         .textFlow = Align::Center,
                                         .wrapWidth = 80,
                                         .charSpacing = 1,
                                         .lineSpacing = -10,
                                         .charBaseLine = BaseLine::Top})) {
    label_.setScale(2);
    if (title) {
        addTitle(*title);
        label_.applyInOutTransition(zoomingIn());
    }
}

void MascotToken::showAnimated(std::string value, std::function<void()> onOpened) {
    sprite_.setScale(0.5F);
    label_.setText(std::move(value));
    label_.alpha = 0;
    label_.animateTo({.alpha = 1}, {.time = VALUE_FADE, .delay = VALUE_DELAY, .tag = WHEEL_TAG});
    // The offset is added to where the sprite stands at the call, not to a fixed resting place.
    sprite_.animateTo({.y = sprite_.position.y + yOffset_, .scale = 1, .alpha = 1},
                      {.time = GROW_TIME, .easing = easing::outBack, .tag = WHEEL_TAG});
    // Frame 1 is held until the growth is over, then the frames play once. `onOpened` is called
    // without a test, so it must not be empty.
    after(GROW_TIME, [this, onOpened = std::move(onOpened)] {
        sprite_.setFrame(1);
        sprite_.play();
        onOpened();
    });
}

void MascotToken::showClosed() {
    sprite_.setFrame(1);
    label_.alpha = 0;
}

void MascotToken::showOpened() {
    sprite_.setFrame(OPEN_FRAMES);
    label_.alpha = 1;
}

void MascotToken::update(std::string_view title, std::string value) {
    for (Text* text : titles_) {
        text->setText(title);
    }
    label_.setText(std::move(value));
}

// Both copies go into titles_ so that update() can rewrite them together; changing one alone would
// show two titles at once. The pale copy sits 1 lower and is added first, so it shows as a light
// edge beneath the ink.
void MascotToken::addTitle(std::string_view title) {
    const auto addCopy = [&](float y, Color color) {
        titles_.push_back(&addAt<Text>(
            {0, y}, title, TextStyle{.font = SYSTEM_FONT_BOLD, .size = 16, .color = color, .width = 140}));
    };
    addCopy(TITLE_Y + 1, WHITE.withAlpha(0.7F));
    addCopy(TITLE_Y, theme::INK);
}

} // namespace vorbela
