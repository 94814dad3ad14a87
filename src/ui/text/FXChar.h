#pragma once

#include "platform/display/Image.h"
#include "ui/text/TextLayout.h"

namespace vorbela {

/// One drawn character of a bitmap text, or the unseen marker that keeps an empty line in the text's bounds.
class FXChar : public Image {
public:
    FXChar(Runtime& runtime, const Charset& charset, const TextLayout::Glyph& glyph,
           const TextOptions& options);

    /// As it was laid out.
    const TextLayout::Glyph glyph;

    /// Shows another character in the same place. One that a sheet lacks changes nothing.
    void show(const Charset& charset, char byte);
    void paint(Color color, const std::optional<Gradient>& shading);

private:
    void addNativeText(const Charset& charset, const TextOptions& options);

    /// Of a vector charset: the shadow, if any, then the letter.
    std::vector<Text*> texts_;
};

} // namespace vorbela
