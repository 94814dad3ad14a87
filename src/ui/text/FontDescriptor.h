#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

/// What the text engine reads of a bitmap font. All figures are pixels of its sheet.
struct FontDescriptor {
    struct Glyph {
        char id = 0;
        Rect area;
        float yoffset = 0;
        float xadvance = 0;
    };

    /// The sheet image among the resources.
    std::string file;
    /// Zero when the descriptor does not give it.
    Vec2 sheetSize;
    float lineHeight = 0;
    std::vector<Glyph> chars;

    /// From a resource "fonts/NAME.json". Absent when it holds no glyph.
    static std::optional<FontDescriptor> fromJson(std::string_view text);
    /// From the text form of a BMFont file. Absent when it holds no glyph.
    static std::optional<FontDescriptor> fromBmf(std::string_view text);

    /// The advance of the space, or a usual one when the font has none.
    float spaceWidth() const;
};

} // namespace vorbela
