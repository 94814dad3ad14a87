#include "ui/text/TextLayout.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Drawn in the place of a byte that the charset lacks.
constexpr char STAND_IN = 'e';
constexpr float EMPTY_LINE_INDENT = 2;

/// Measures any stretch of a text in one step.
class Ruler {
public:
    Ruler(const Charset& charset, std::string_view text, float charSpacing)
        : charset_(charset), text_(text), spacing_(charSpacing) {
        pen_.reserve(text.size() + 1);
        pen_.push_back(0);
        for (const char byte : text) {
            const CharEntry* entry = charset.entry(byte);
            pen_.push_back(pen_.back() + (entry ? entry->xadvance + spacing_ : 0));
        }
    }

    float width(std::size_t begin, std::size_t end) const {
        const bool endsInGlyph = end > begin && charset_.entry(text_[end - 1]);
        return static_cast<float>(pen_[end] - pen_[begin] - (endsInGlyph ? spacing_ : 0)) * charset_.scale;
    }

private:
    const Charset& charset_;
    std::string_view text_;
    double spacing_;
    std::vector<double> pen_;
};

std::vector<TextLayout::Line> breakLines(const Charset& charset, std::string_view text, float spacing,
                                         float wrapWidth) {
    text.remove_prefix(std::min(text.find_first_not_of(NEW_LINE_CHAR), text.size()));
    const Ruler ruler(charset, text, spacing);
    std::vector<TextLayout::Line> lines;
    std::size_t start = 0;
    // Just behind the last space or hyphen. It counts only while it lies inside the open line.
    std::size_t chance = 0;
    const auto close = [&](std::size_t end, std::size_t nextStart) {
        lines.push_back({std::string(text.substr(start, end - start)), ruler.width(start, end)});
        start = nextStart;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '-') {
            chance = i + 1;
        }
        if (text[i] == NEW_LINE_CHAR) {
            close(i, i + 1);
        } else if (wrapWidth > 0 && chance > start && ruler.width(start, i) > wrapWidth) {
            close(text[chance - 1] == ' ' ? chance - 1 : chance, chance);
        }
    }
    close(text.size(), text.size());
    return lines;
}

void chooseWindow(TextLayout& layout, int startLine, int linesToShow) {
    const int count = static_cast<int>(layout.lines.size());
    const bool showsAll = linesToShow <= 0;
    layout.maxScroll = showsAll ? 1 : std::max(count - linesToShow + 1, 1);
    layout.startLine = std::clamp(startLine, 1, showsAll ? count : layout.maxScroll);
    layout.endLine = showsAll ? count : std::min(layout.startLine + linesToShow - 1, count);
}

/// Both alignments list their values as start, middle, end.
float shareBefore(auto align) {
    return static_cast<float>(align) / 2;
}

/// Sets the glyphs down line by line.
class Pen {
public:
    Pen(const Charset& charset, BaseLine baseLine, float spacing, TextLayout& layout)
        : charset_(charset), baseLine_(static_cast<float>(baseLine)), spacing_(spacing), layout_(layout) {}

    void write(std::string_view line, Vec2 topLeft) {
        at_ = topLeft + Vec2{0, (1 - baseLine_) * charset_.lineHeight() / 2};
        if (line.empty()) {
            layout_.glyphs.push_back(
                {.center = at_ + Vec2{EMPTY_LINE_INDENT, baseLine_ * charset_.entry(' ')->size.y / 2}});
        }
        int index = 0;
        for (const char byte : line) {
            write(byte, ++index);
        }
    }

private:
    void write(char byte, int index) {
        const char drawn = charset_.entry(byte) ? byte : STAND_IN;
        if (!charset_.entry(byte)) {
            layout_.missing += byte;
        }
        const CharEntry* entry = charset_.entry(drawn);
        if (!entry) {
            layout_.missing += byte;
            return;
        }
        if (byte != ' ') {
            layout_.glyphs.push_back({byte, drawn, index, afterSpace_,
                                      at_ + Vec2{entry->size.x / 2, entry->offY} * charset_.scale});
        }
        afterSpace_ = byte == ' ';
        at_.x += (entry->xadvance + spacing_) * charset_.scale;
    }

    const Charset& charset_;
    float baseLine_;
    float spacing_;
    TextLayout& layout_;
    Vec2 at_;
    bool afterSpace_ = false;
};

} // namespace

TextLayout TextLayout::of(const Charset& charset, const TextOptions& options) {
    const float spacing = options.charSpacing.value_or(charset.charSpacing);
    const float lineGap = options.lineSpacing.value_or(charset.lineSpacing) * charset.scale;
    const float linePitch = charset.lineHeight() + lineGap;

    TextLayout layout{.lines = breakLines(charset, options.text, spacing, options.wrapWidth)};
    layout.maxLineWidth = std::ranges::max_element(layout.lines, {}, &Line::width)->width;
    chooseWindow(layout, options.startLine, options.linesToShow);
    layout.totalHeight = static_cast<float>(layout.endLine - layout.startLine + 1) * linePitch - lineGap;

    layout.glyphs.reserve(options.text.size());
    Pen pen(charset, options.charBaseLine, spacing, layout);
    Vec2 corner{-layout.maxLineWidth * shareBefore(options.originX),
                -layout.totalHeight * shareBefore(options.originY)};
    for (int number = layout.startLine; number <= layout.endLine; ++number) {
        const Line& line = layout.lines[static_cast<std::size_t>(number - 1)];
        pen.write(line.text,
                  corner + Vec2{(layout.maxLineWidth - line.width) * shareBefore(options.textFlow), 0});
        corner.y += linePitch;
    }
    return layout;
}

float lineWidth(const Charset& charset, std::string_view line, float charSpacing) {
    const std::size_t end =
        charset.entry(NEW_LINE_CHAR) ? std::min(line.find(NEW_LINE_CHAR), line.size()) : line.size();
    return Ruler(charset, line, charSpacing).width(0, end);
}

} // namespace vorbela
