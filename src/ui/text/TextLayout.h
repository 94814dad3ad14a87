#pragma once

#include "ui/text/Charset.h"
#include "ui/text/TextOptions.h"

namespace vorbela {

/// Where the lines and glyphs of a text go, in the text's units from its origin. A pure calculation, linear
/// in the length of the text.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    struct Glyph {
        /// The byte of the text, and the one whose entry is drawn for it. Both are 0 for an empty line's
        /// marker.
        char byte = 0;
        char drawn = 0;
        bool spaceBefore = false;
        /// From 1, within its line.
        int index = 0;
        Vec2 center;

        bool isEmptyLine() const { return drawn == 0; }
    };

    /// All of them, visible or not.
    std::vector<Line> lines;
    float maxLineWidth = 0;
    /// The visible lines, from 1.
    int startLine = 1;
    int endLine = 1;
    int maxScroll = 1;
    float totalHeight = 0;
    /// Of the visible lines.
    std::vector<Glyph> glyphs;
    /// The bytes of the visible lines that the charset lacks; twice each when it lacks the stand-in too.
    std::string missing;

    static TextLayout of(const Charset& charset, const TextOptions& options);
};

/// The width of one line. A byte that the charset lacks adds nothing.
float lineWidth(const Charset& charset, std::string_view line, float charSpacing);

} // namespace vorbela
