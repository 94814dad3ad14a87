#pragma once

#include "platform/widgets/TextField.h"

namespace vorbela {

/// A text field in a rounded frame. The field is its child, so it moves with it and ends with it.
class RoundedTextField : public Group {
public:
    struct Options {
        /// The centre. Where it is not given, the edges place it; where they are not either, it is 0.
        std::optional<float> x;
        std::optional<float> y;
        std::optional<float> left;
        std::optional<float> top;
        float width = SCREEN_SIZE.x * 0.75F;
        float height = 20;
        std::optional<std::string> id;
        std::function<void(TextField::Phase)> listener;
        std::string text;
        TextFieldOptions::InputType inputType = TextFieldOptions::InputType::Default;
        std::string font = SYSTEM_FONT;
        float fontSize = height * 0.67F;
        float strokeWidth = 2;
        float cornerRadius = height * 0.33F;
        Color strokeColor = BLACK;
        Color backgroundColor = WHITE;
    };

    RoundedTextField(Runtime& runtime, const Options& options);

    const std::optional<std::string> id;
    TextField& textField;
};

inline RoundedTextField& newTextField(Node& parent, const RoundedTextField::Options& options = {}) {
    return parent.add<RoundedTextField>(options);
}

} // namespace vorbela
