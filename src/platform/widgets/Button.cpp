/*
 * Follows a finger from touch down to release: touched keeps held_, showPressed switches the look,
 * and onRelease runs if the finger lifts on the button. Disabling it in mid-hold drops held_, so
 * the rest of that touch is let through without an action.
 */
#include "platform/widgets/Button.h"

#include <utility>

namespace vorbela {
namespace {

constexpr float LABEL_MARGIN = 7;

// A button 100 wide gives its label 86, which is 100 less 7 for each side. One of 14 or less, or
// with no size yet, leaves the style as it is.
TextStyle fitted(TextStyle style, float buttonWidth) {
    if (style.width <= 0 && buttonWidth > 2 * LABEL_MARGIN) {
        style.width = buttonWidth - 2 * LABEL_MARGIN;
        style.overflow = Overflow::Shrink;
    }
    return style;
}

} // namespace

Button::Button(Runtime& runtime, ButtonOptions options)
    : NineSlice(runtime, options.normal, options.size, options.border),
      onRelease(std::move(options.onRelease)),
      options_(std::move(options)),
      face_(addAt<Group>(options_.labelOffset)),
      label_(face_.add<Text>(options_.label, fitted(options_.labelStyle, size.x))) {
    if (size == Vec2{}) {
        size = label_.size;
    }
    onTouch = [this](const Touch& touch) { return touched(touch); };
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && std::exchange(held_, false)) {
        showPressed(false);
    }
}

bool Button::touched(const Touch& touch) {
    const bool begins = touch.phase == Touch::Phase::Began;
    const bool inside =
        touchArea.value_or(box()).grown(begins ? 0 : TAP_SLOP).contains(screenToLocal(touch.position));
    if (begins) {
        held_ = enabled_ && inside;
    }
    if (!held_) {
        return false;
    }
    held_ = !touch.isOver();
    showPressed(held_ && inside);
    // The action is copied because it may replace onRelease or destroy the button; nothing after
    // the call touches a member.
    if (const auto action = onRelease; action && touch.phase == Touch::Phase::Ended && inside) {
        action();
    }
    return true;
}

void Button::showPressed(bool pressed) {
    picture = pressed && options_.pressed ? options_.pressed : options_.normal;
    face_.position = options_.labelOffset + Vec2{0, pressed ? options_.labelSink : 0};
    if (options_.pressedLabelColor) {
        label_.setColor(pressed ? *options_.pressedLabelColor : options_.labelStyle.color);
    }
    if (options_.pressedTint) {
        tint = pressed ? *options_.pressedTint : WHITE;
    }
}

} // namespace vorbela
