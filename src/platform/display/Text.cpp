/*
 * Breaks a text into measured lines and finds a font size at which they fit. Each change of text
 * or style runs the layout again, which fills `lines_`, `font_` and the box; `draw` merely places
 * the stored lines. Colour plays no part in measuring, so it can change without a new layout.
 */
#include "platform/display/Text.h"

#include "platform/core/Utf8.h"
#include "platform/device/Graphics.h"
#include "platform/display/LineBreaking.h"

#include <algorithm>

namespace vorbela {
namespace {

constexpr float SMALLEST_FONT = 7;
constexpr float SHRINK_STEP = 0.5F;
/// Far more than a screen holds. It bounds the work that a text from outside can cause.
constexpr std::size_t MAX_BYTES = 4096;

constexpr Vec2 EMBOSS_OFFSET{0, 1};
constexpr Color EMBOSS_COLOR = BLACK.withAlpha(0.45F);

float shareLeftOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

} // namespace

// The cut counts bytes and can split a character, so the repair comes after it.
Text::Text(Runtime& runtime, std::string_view text, TextStyle style)
    : Node(runtime), text_(utf8::repaired(text.substr(0, MAX_BYTES))), style_(std::move(style)) {
    layOut();
}

void Text::setText(std::string_view text) {
    if (text != text_) {
        text_ = utf8::repaired(text.substr(0, MAX_BYTES));
        layOut();
    }
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Text::layOut() {
    font_ = {style_.font, style_.size};
    // Each round lays everything out anew, from the style's size downwards. If nothing fits, the
    // last and smallest attempt stays.
    while (!tryLayOut() && font_.size > SMALLEST_FONT) {
        font_.size -= SHRINK_STEP;
    }
}

bool Text::tryLayOut() {
    Graphics& graphics = runtime().graphics();
    const MeasureText measure = [&](std::string_view line) { return graphics.textWidth(font_, line); };
    // With size 14 and `cutSize` 10, the whole line is tried from 14 down to 10.5 and cut only
    // from 10 on. Without `cutSize` it is cut at once.
    const bool shortens = style_.overflow == Overflow::Ellipsis && style_.width > 0 &&
                          font_.size <= style_.cutSize.value_or(style_.size);
    std::string shown = text_;
    if (style_.overflow == Overflow::Ellipsis) {
        std::ranges::replace(shown, '\n', ' ');
    }

    lines_.clear();
    float widest = 0;
    for (std::string& line :
         breakLines(shown, style_.overflow == Overflow::Wrap ? style_.width : 0, measure)) {
        if (shortens) {
            line = shortenLine(line, style_.width, measure);
        }
        const float width = measure(line);
        widest = std::max(widest, width);
        lines_.push_back({std::move(line), width});
    }
    size = {style_.width > 0 ? style_.width : widest,
            graphics.lineHeight(font_) * static_cast<float>(lines_.size())};
    // Wrapped lines can fail only by their height. With no width set, the box is as wide as the
    // widest line, so the width always fits.
    return (style_.overflow == Overflow::Wrap || widest <= size.x) &&
           (style_.maxHeight <= 0 || size.y <= style_.maxHeight);
}

void Text::draw(const Canvas& canvas) const {
    const float lineHeight = size.y / static_cast<float>(lines_.size());
    float top = box().y;
    for (const Line& line : lines_) {
        // A centred line of 120 in a box of 200 starts (200 - 120) * 0.5 = 40 from the left edge.
        const Vec2 corner{box().x + (size.x - line.width) * shareLeftOf(style_.align), top};
        if (style_.embossed) {
            // Takes on the text's opacity, so that the shadow fades along with the letters.
            const Color shadow = EMBOSS_COLOR * WHITE.withAlpha(std::min(style_.color.a, 1.F));
            canvas.text(line.text, font_, corner + EMBOSS_OFFSET, shadow, {style_.outline.width, shadow});
        }
        canvas.text(line.text, font_, corner, style_.color, style_.outline);
        top += lineHeight;
    }
}

} // namespace vorbela
