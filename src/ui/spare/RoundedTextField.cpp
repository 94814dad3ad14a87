/*
 * Groups a text field with a rounded rectangle behind it, deriving the field's size and font from
 * the options before the group is placed.
 */
#include "ui/spare/RoundedTextField.h"

#include "platform/display/Shapes.h"

namespace vorbela {
namespace {

// A given centre wins over an edge. An edge of 10 with an extent of 40 gives 30.
float centerOf(std::optional<float> center, std::optional<float> edge, float extent) {
    return center.value_or(edge ? *edge + extent / 2 : 0);
}

TextFieldOptions fieldOptions(const RoundedTextField::Options& options, const Screen& screen) {
    const float fontScale = screen.pixelSize.x / SCREEN_SIZE.x / 2;
    // Leaves room for the round corners and for the stroke above and below: a height of 20 with a
    // stroke of 2 gives a field 16 high.
    return {.size = {options.width - options.cornerRadius, options.height - 2 * options.strokeWidth},
            .font = {options.font, options.fontSize * fontScale},
            .inputType = options.inputType,
            .text = options.text};
}

} // namespace

RoundedTextField::RoundedTextField(Runtime& runtime, const Options& options)
    : Group(runtime), id(options.id), textField(add<TextField>(fieldOptions(options, runtime.screen()))) {
    position = {centerOf(options.x, options.left, options.width),
                centerOf(options.y, options.top, options.height)};
    textField.onInput = options.listener;

    auto& frame =
        add<Rectangle>(Vec2{options.width, options.height}, options.backgroundColor, options.cornerRadius);
    frame.stroke = {options.strokeWidth, options.strokeColor};
    // The frame is added after the field and would cover it if it stayed in front.
    frame.toBack();
}

} // namespace vorbela
