#pragma once

#include "platform/display/Text.h"
#include "ui/spare/Rgba.h"

namespace vorbela {

/// One text that hangs from the top edge of its bounds, and stays aligned when it changes.
class BoundedLabel : public Group {
public:
    struct Options {
        /// Absent: the label stays empty.
        std::optional<Rect> bounds;
        std::string text;
        float size = 20;
        std::string font = SYSTEM_FONT_BOLD;
        Rgba textColor;
        Align align = Align::Center;
    };

    BoundedLabel(Runtime& runtime, const Options& options);

    void setText(std::string_view text);
    void setTextColor(Rgba color);

private:
    Text* text_ = nullptr;
};

inline BoundedLabel& newLabel(Node& parent, const BoundedLabel::Options& options) {
    return parent.add<BoundedLabel>(options);
}

} // namespace vorbela
