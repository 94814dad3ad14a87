#pragma once

#include "platform/display/Node.h"

namespace vorbela {

enum class Align { Left, Center, Right };

/// What becomes of a line that is wider than its text's width. With an ellipsis the text is one line,
/// whatever it holds.
enum class Overflow { Wrap, Ellipsis, Shrink };

struct TextStyle {
    std::string font = SYSTEM_FONT;
    float size = 14;
    Color color = WHITE;
    Align align = Align::Center;
    /// The width of the box; 0: that of the widest line.
    float width = 0;
    /// When above 0, the letters shrink until the lines fit into this height.
    float maxHeight = 0;
    Overflow overflow = Overflow::Wrap;
    /// With an ellipsis: the size to which the letters shrink before any is cut.
    std::optional<float> cutSize;
    /// With a soft shadow below.
    bool embossed = false;
    Stroke outline;
};

/// UTF-8 in one of the device's fonts, sharp at any size. "\n" breaks a line.
class Text : public Node {
public:
    Text(Runtime& runtime, std::string_view text, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Color color) { style_.color = color; }

    std::optional<Caption> caption() const override { return Caption{Caption::Kind::Text, text_}; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    struct Line {
        std::string text;
        float width = 0;
    };

    void layOut();
    /// True when the lines fit the style's bounds at the present font size.
    bool tryLayOut();

    std::string text_;
    TextStyle style_;
    Font font_;
    std::vector<Line> lines_;
};

} // namespace vorbela
