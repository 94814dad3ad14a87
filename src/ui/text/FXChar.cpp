/*
 * Turns one laid-out glyph into an image or, for a charset without a sheet, into native texts. The
 * constructor goes through the same show and paint that later swap the character or the colour in
 * place.
 */
#include "ui/text/FXChar.h"

namespace vorbela {
namespace {

constexpr float EMPTY_LINE_WIDTH = 4;

} // namespace

FXChar::FXChar(Runtime& runtime, const Charset& charset, const TextLayout::Glyph& glyph,
               const TextOptions& options)
    : Image(runtime, Picture()), glyph(glyph) {
    position = glyph.center;
    setScale(charset.scale);
    if (glyph.isEmptyLine()) {
        // The marker has a size but no picture, and it returns before any text is made, so texts_
        // stays empty.
        size = {EMPTY_LINE_WIDTH, charset.entry(' ')->size.y};
        return;
    }
    if (charset.isVector()) {
        addNativeText(charset, options);
    }
    show(charset, glyph.drawn);
    paint(options.color, options.gradient);
}

void FXChar::show(const Charset& charset, char byte) {
    for (Text* text : texts_) {
        text->setText({&byte, 1});
    }
    // Only picture and size change here. The position stays that of the glyph first laid out, even
    // if the new one has other measures.
    if (const CharEntry* entry = charset.entry(byte); entry && entry->frame && !glyph.isEmptyLine()) {
        picture = {charset.sheet, *entry->frame};
        size = entry->size;
    }
}

void FXChar::paint(Color color, const std::optional<Gradient>& shading) {
    if (texts_.empty()) {
        // White leaves the gradient's own colours unaltered.
        tint = shading ? WHITE : color;
        gradient = shading;
    } else {
        // Native text has one colour.
        texts_.back()->setColor(shading ? shading->from.clamped().mixed(shading->to.clamped(), 0.5F) : color);
    }
}

void FXChar::addNativeText(const Charset& charset, const TextOptions& options) {
    TextStyle style{.font = charset.name, .size = options.fontSize.value_or(charset.fontSize)};
    Vec2 at;
    if (options.shadowOffset != Vec2{}) {
        at.y = -charset.entry(glyph.drawn)->size.y / 2;
        style.color = BLACK.withAlpha(options.shadowAlpha);
        texts_.push_back(&addAt<Text>(at + options.shadowOffset, "", style));
    }
    // The letter goes in last: it lies over its shadow, and paint reaches it as texts_.back()
    // without recolouring the shadow.
    texts_.push_back(&addAt<Text>(at, "", style));
}

} // namespace vorbela
