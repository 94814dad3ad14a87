#pragma once

#include "platform/display/Text.h"

namespace vorbela {

struct TextFieldOptions {
    enum class InputType { Default, Number, Password };

    Vec2 size;
    Font font;
    Color color = BLACK;
    InputType inputType = InputType::Default;
    std::string text;
};

/// One line that the player types, without a frame of its own. A tap gives it the keyboard, which only one
/// field holds at a time.
class TextField : public Container {
public:
    enum class Phase { Began, Editing, Submitted, Ended };

    TextField(Runtime& runtime, TextFieldOptions options);

    std::function<void(Phase)> onInput;

    const std::string& text() const { return options_.text; }
    void setText(std::string text);

    bool hasFocus() const { return focused_; }
    void focus();
    void blur();

private:
    void typed(std::string_view text);
    void pressed(KeyEvent::Key key);
    void report(Phase phase) const;

    TextFieldOptions options_;
    Text& label_;
    Node& caret_;
    Timer blink_;
    bool focused_ = false;
};

} // namespace vorbela
