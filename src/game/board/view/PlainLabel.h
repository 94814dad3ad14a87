#pragma once

#include "platform/display/Text.h"

namespace vorbela::board {

/// A native text that grows and shrinks at its right end.
class PlainLabel : public Text {
public:
    using Text::Text;

    void update(std::string_view words) {
        const float left = bounds().x;
        setText(words);
        position.x += left - bounds().x;
    }
};

} // namespace vorbela::board
