/*
 * Calculates the lines and glyph positions of a bitmap text from a charset and its options.
 * breakLines cuts the text into lines, chooseWindow picks the visible ones, and Pen sets down the
 * glyphs of those alone. Ruler's pen runs in unscaled font pixels, and the charset's scale enters
 * when a width or a glyph position is taken from it. lineWidth uses the same Ruler, so a line
 * measured by itself follows the same rules as one in a layout.
 */
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <optional>

namespace vorbela {
namespace {

/// Drawn in the place of a byte that the charset lacks.
constexpr char STAND_IN = 'e';
constexpr float EMPTY_LINE_INDENT = 2;

/// Measures stretches of one text as the pen runs along it, so that no stretch is measured twice.
class Ruler {
public:
    Ruler(const Charset& charset, float charSpacing) : charset_(charset), spacing_(charSpacing) {}

    /// How far the pen moves over the byte.
    double advance(char byte) const {
        const CharEntry* entry = charset_.entry(byte);
        // A byte without an entry moves the pen by nothing, not even by the spacing.
        return entry ? entry->xadvance + spacing_ : 0;
    }

    /// From the pen at the first byte to the pen after the last one, which is `last`. No spacing follows a
    /// line's last glyph.
    float width(double from, double to, std::optional<char> last) const {
        // Two glyphs with an advance of 10 and a spacing of 2 move the pen by 24 but are 22 wide,
        // or 44 at scale 2. A last byte without an entry added no spacing, so none is taken off.
        const bool endsInGlyph = last && charset_.entry(*last);
        return static_cast<float>(to - from - (endsInGlyph ? spacing_ : 0)) * charset_.scale;
    }

private:
    const Charset& charset_;
    double spacing_;
};

std::vector<TextLayout::Line> breakLines(const Charset& charset, std::string_view text, float spacing,
                                         float wrapWidth) {
    // Leading line breaks are dropped, so "||ab" is one line. When the text holds nothing else,
    // the search finds no position and min turns that into the full length, leaving an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(NEW_LINE_CHAR), text.size()));
    const Ruler ruler(charset, spacing);
    std::vector<TextLayout::Line> lines;
    // Where the open line starts, and the pen there.
    std::size_t start = 0;
    double startPen = 0;
    // Just behind the last space or hyphen, with the pen before and after it. It counts only while it lies
    // inside the open line.
    std::size_t chance = 0;
    double beforeChance = 0;
    double afterChance = 0;
    // An empty stretch has no last byte, and text[end - 1] would lie outside it.
    const auto lastOf = [&](std::size_t end) {
        return end > start ? std::optional(text[end - 1]) : std::nullopt;
    };
    // Ends the open line at `end` and opens the next at `nextStart`. The pen is not reset: widths
    // are differences between pen positions, so bytes already passed need no second measuring
    // after a wrap.
    const auto close = [&](std::size_t end, double endPen, std::size_t nextStart, double nextPen) {
        lines.push_back(
            {std::string(text.substr(start, end - start)), ruler.width(startPen, endPen, lastOf(end))});
        // Moves only after the line is stored, because lastOf reads `start` too.
        start = nextStart;
        startPen = nextPen;
    };
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double next = pen + ruler.advance(text[i]);
        if (text[i] == ' ' || text[i] == '-') {
            chance = i + 1;
            beforeChance = pen;
            afterChance = next;
        }
        if (text[i] == NEW_LINE_CHAR) {
            // The line ends at the pen before the break and the next starts at the pen behind it,
            // so an entry for '|' widens neither.
            close(i, pen, i + 1, next);
        } else if (wrapWidth > 0 && chance > start && ruler.width(startPen, pen, lastOf(i)) > wrapWidth) {
            // A space at the break vanishes and a hyphen stays: "ab cd" gives "ab" and "cd",
            // "ab-cd" gives "ab-" and "cd".
            if (text[chance - 1] == ' ') {
                close(chance - 1, beforeChance, chance, afterChance);
            } else {
                close(chance, afterChance, chance, afterChance);
            }
        }
        pen = next;
    }
    // Runs for every text, so there is at least one line, which chooseWindow and TextLayout::of
    // depend on. A trailing '|' leaves an empty last line.
    close(text.size(), pen, text.size(), pen);
    return lines;
}

// With 10 lines and 4 to show, maxScroll is 7, so a startLine of 9 becomes 7 and the window is 7
// to 10. When all are shown, startLine still cuts off the lines above it.
void chooseWindow(TextLayout& layout, int startLine, int linesToShow) {
    const int count = static_cast<int>(layout.lines.size());
    const bool showsAll = linesToShow <= 0;
    layout.maxScroll = showsAll ? 1 : std::max(count - linesToShow + 1, 1);
    layout.startLine = std::clamp(startLine, 1, showsAll ? count : layout.maxScroll);
    layout.endLine = showsAll ? count : std::min(layout.startLine + linesToShow - 1, count);
}

/// Both alignments list their values as start, middle, end.
float shareBefore(auto align) {
    // Gives 0, 0.5 or 1, which holds only while the enumerators keep the values 0, 1 and 2 in that
    // order.
    return static_cast<float>(align) / 2;
}

/// Sets the glyphs down line by line.
class Pen {
public:
    Pen(const Charset& charset, BaseLine baseLine, float spacing, TextLayout& layout)
        : charset_(charset), baseLine_(static_cast<float>(baseLine)), spacing_(spacing), layout_(layout) {}

    void write(std::string_view line, Vec2 topLeft) {
        // Moves from the top of the line to its base line: by nothing for Top (1), half the line
        // height for Middle (0), all of it for Bottom (-1).
        at_ = topLeft + Vec2{0, (1 - baseLine_) * charset_.lineHeight() / 2};
        // An empty line leaves a marker whose `drawn` is 0. This needs an entry for the space in
        // the charset.
        if (line.empty()) {
            layout_.glyphs.push_back(
                {.center = at_ + Vec2{EMPTY_LINE_INDENT, baseLine_ * charset_.entry(' ')->size.y / 2}});
        }
        int index = 0;
        for (const char byte : line) {
            // Counts spaces and missing bytes too: in "a b" the b has index 3.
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
            layout_.glyphs.push_back({byte, drawn, afterSpace_, index,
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
    // Covers hidden lines as well, so the block keeps its width while the window scrolls.
    layout.maxLineWidth = std::ranges::max_element(layout.lines, {}, &Line::width)->width;
    chooseWindow(layout, options.startLine, options.linesToShow);
    // The gap lies between lines, not below the last: 3 lines of height 20 with a gap of 5 make 3
    // * 25 - 5 = 70.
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
    // Stops at the first '|' only when the charset has an entry for it. Otherwise the '|' adds
    // nothing and the bytes behind it are measured too.
    const std::size_t end =
        charset.entry(NEW_LINE_CHAR) ? std::min(line.find(NEW_LINE_CHAR), line.size()) : line.size();
    const Ruler ruler(charset, charSpacing);
    double pen = 0;
    for (const char byte : line.substr(0, end)) {
        pen += ruler.advance(byte);
    }
    return ruler.width(0, pen, end > 0 ? std::optional(line[end - 1]) : std::nullopt);
}

} // namespace vorbela
