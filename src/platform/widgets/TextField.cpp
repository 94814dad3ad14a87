/*
 * Edits one line of text at its end: typed characters are appended and Backspace takes the last
 * one away. Both paths work only while the field has focus, and both go through setText, which
 * redraws the label and moves the caret, before they report Editing. Fields settle who holds the
 * keyboard among themselves: the one that gains focus raises KeyboardTaken, and the others blur
 * when they hear it.
 */
#include "platform/widgets/TextField.h"

#include "platform/core/Utf8.h"
#include "platform/display/Shapes.h"

#include <algorithm>
#include <utility>

namespace vorbela {
namespace {

constexpr Duration BLINK_INTERVAL = 500ms;
constexpr float CARET_WIDTH = 1.5F;
constexpr std::size_t MAX_BYTES = 256;

// The pointer serves only for comparison with `this` and is not dereferenced.
struct KeyboardTaken {
    const TextField* holder;
};

// One dot for each character that utf8::length counts, not for each byte.
std::string masked(std::string_view text) {
    std::string dots;
    for (std::size_t count = utf8::length(text); count > 0; --count) {
        dots += "•";
    }
    return dots;
}

} // namespace

// The base reads options.size before the options are moved away. The label and the caret then read
// options_, so that member has to be declared before them.
TextField::TextField(Runtime& runtime, TextFieldOptions options)
    : Container(runtime, options.size),
      options_(std::move(options)),
      label_(add<Text>(
          "", TextStyle{.font = options_.font.name, .size = options_.font.size, .color = options_.color})),
      caret_(add<Rectangle>(Vec2{CARET_WIDTH, label_.size.y}, options_.color)) {
    label_.anchor = anchors::RIGHT;
    caret_.anchor = anchors::LEFT;
    caret_.visible = false;
    setText(options_.text);

    onTap = [this] { focus(); };
    listen<KeyboardTaken>([this](const KeyboardTaken& event) {
        if (event.holder != this) {
            blur();
        }
    });
    listen<TextInputEvent>([this](const TextInputEvent& event) {
        if (focused_) {
            typed(event.text);
        }
    });
    listen<KeyEvent>([this](const KeyEvent& event) {
        if (focused_ && event.phase == KeyEvent::Phase::Down) {
            pressed(event.key);
        }
    });
}

// The label's anchor makes position.x its right edge. In a box from 0 to 200, a 50 wide text ends
// at min(50, 198.5) = 50 and so starts at 0; a 260 wide one ends at 198.5 and starts at -61.5.
// Nothing is reported from here.
void TextField::setText(std::string text) {
    options_.text = std::move(text);
    label_.setText(options_.inputType == TextFieldOptions::InputType::Password ? masked(options_.text)
                                                                               : options_.text);
    // A text that outgrows the field slides to the left, so that its end stays in view.
    label_.position.x = std::min(box().x + label_.size.x, box().right() - CARET_WIDTH);
    caret_.position.x = label_.position.x;
}

void TextField::focus() {
    if (!std::exchange(focused_, true)) {
        runtime().events().raise(KeyboardTaken{this});
        caret_.visible = true;
        blink_ = every(BLINK_INTERVAL, [this] { caret_.visible = !caret_.visible; });
        report(Phase::Began);
    }
}

void TextField::blur() {
    if (std::exchange(focused_, false)) {
        // Cancelled before the caret is hidden, or a later tick would show it again.
        blink_.cancel();
        caret_.visible = false;
        report(Phase::Ended);
    }
}

// Input is taken whole or not at all: with 250 bytes held, 6 more fit and 7 are dropped together.
// Control characters go first, and a number field turns "12a" into "12".
void TextField::typed(std::string_view text) {
    const bool digitsOnly = options_.inputType == TextFieldOptions::InputType::Number;
    std::string accepted = utf8::repaired(text);
    // Unsigned, because the bytes of accented letters would be negative in a signed char and count
    // as control characters.
    std::erase_if(accepted,
                  [digitsOnly](unsigned char c) { return c < ' ' || (digitsOnly && (c < '0' || c > '9')); });
    if (!accepted.empty() && options_.text.size() + accepted.size() <= MAX_BYTES) {
        setText(options_.text + accepted);
        report(Phase::Editing);
    }
}

// Enter leaves text and focus as they are. Backspace cuts at the start of the last character, so
// no half of a multi-byte one remains.
void TextField::pressed(KeyEvent::Key key) {
    if (key == KeyEvent::Key::Enter) {
        report(Phase::Submitted);
    } else if (key == KeyEvent::Key::Backspace && !text().empty()) {
        setText(text().substr(0, utf8::previous(text(), text().size())));
        report(Phase::Editing);
    }
}

void TextField::report(Phase phase) const {
    // Calls a copy, so a handler may replace onInput while it runs.
    if (const auto handler = onInput) {
        handler(phase);
    }
}

} // namespace vorbela
