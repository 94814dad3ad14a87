#pragma once

#include "platform/display/ImageSheet.h"

#include <array>
#include <map>

namespace vorbela {

/// One glyph of a charset, in font pixels.
struct CharEntry {
    /// Its frame of the charset's sheet; absent for a space and for native text.
    std::optional<std::size_t> frame;
    Vec2 size;
    /// How far its centre lies below the line's top.
    float offY = 0;
    float xadvance = 0;
};

/// A font at a drawing scale: one glyph for each byte that it covers.
class Charset {
public:
    std::string name;
    /// Null for a charset that is drawn as native text, in the font of its name.
    std::shared_ptr<const ImageSheet> sheet;
    float fontSize = 0;
    /// What a new text starts with, in font pixels.
    float charSpacing = 0;
    float lineSpacing = 0;
    float scale = 1;

    bool isVector() const { return sheet == nullptr; }

    const CharEntry* entry(char byte) const {
        return entries_[index(byte)] ? &*entries_[index(byte)] : nullptr;
    }
    CharEntry* entry(char byte) { return entries_[index(byte)] ? &*entries_[index(byte)] : nullptr; }

    /// The glyph advances by its own width until it is told otherwise.
    void addGlyph(char byte, Vec2 size, std::optional<std::size_t> frame) {
        entries_[index(byte)] = CharEntry{.frame = frame, .size = size, .xadvance = size.x};
        tallest_ = std::fmax(tallest_, size.y);
    }

    /// Gives the space and the carriage return their entries. Call it after the glyphs.
    void setSpaceWidth(float width) {
        addGlyph(' ', {width, tallest_}, std::nullopt);
        addGlyph('\r', {}, std::nullopt);
    }

    float spaceWidth() const { return entry(' ')->xadvance; }
    /// The height of the tallest glyph, at the drawing scale.
    float lineHeight() const { return tallest_ * scale; }

private:
    static std::size_t index(char byte) { return static_cast<unsigned char>(byte); }

    std::array<std::optional<CharEntry>, 256> entries_;
    float tallest_ = 0;
};

using CharsetMap = std::map<std::string, Charset, std::less<>>;

} // namespace vorbela
