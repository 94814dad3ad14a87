#pragma once

#include "platform/display/Text.h"

namespace vorbela {

/// Breaks a line of bitmap text.
inline constexpr char NEW_LINE_CHAR = '|';

enum class VerticalAlign { Top, Center, Bottom };

/// What a glyph's offset counts from: the top of its line, the middle or the bottom.
enum class BaseLine { Top = 1, Middle = 0, Bottom = -1 };

/// The settings of a bitmap text. Spacings are font pixels; other lengths are the text's own units.
struct TextOptions {
    std::string fontName;
    /// Read byte by byte.
    std::string text;
    /// Where the origin stands in the parent.
    float x = 0;
    float y = 0;
    /// Where the origin lies on the block of lines.
    Align originX = Align::Center;
    VerticalAlign originY = VerticalAlign::Center;
    /// Where each line lies in the block.
    Align textFlow = Align::Left;
    /// 0: no wrapping.
    float wrapWidth = 0;
    /// Absent: the charset's.
    std::optional<float> charSpacing;
    std::optional<float> lineSpacing;
    BaseLine charBaseLine = BaseLine::Middle;
    bool showOrigin = false;
    /// The window of visible lines, from 1. With no lines to show, all are.
    int startLine = 1;
    int linesToShow = 0;
    Color color = WHITE;
    /// Takes the place of `color`, across each glyph.
    std::optional<Gradient> gradient;

    /// For vector charsets only. Without a size, the charset's holds.
    std::optional<float> fontSize;
    Vec2 shadowOffset;
    float shadowAlpha = 128;

    /// The box of the background and the scrollbar; 0 follows the text.
    float fixedWidth = 0;
    float fixedHeight = 0;
};

} // namespace vorbela
