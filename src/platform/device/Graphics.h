#pragma once

#include "platform/data/Sandbox.h"
#include "platform/display/DrawList.h"

#include <memory>
#include <string_view>

namespace vorbela {

/// What the display tree needs of the machine: pictures, the measures of text, and pixels in a file.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the file is missing or is no picture. The size is that of the file named, whichever of its
    /// sharper variants gets drawn.
    virtual std::shared_ptr<const Texture> openTexture(const FileRef& file) = 0;
    /// The bytes that textures hold now.
    virtual std::size_t textureMemory() const = 0;

    /// The width of one line of UTF-8, in points. It does not depend on the window's size.
    virtual float textWidth(const Font& font, std::string_view line) = 0;
    virtual float lineHeight(const Font& font) = 0;

    /// Draws `area` of the list on a transparent ground, at the list's pixels per point.
    virtual bool savePng(const DrawList& list, const Rect& area, const FileRef& target) = 0;
};

} // namespace vorbela
