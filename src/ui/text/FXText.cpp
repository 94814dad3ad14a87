/*
 * Holds the options of a bitmap text and turns them into glyph nodes. Setters that affect the
 * layout edit options_ and end in redraw, which lays the text out, rebuilds the glyphs, then
 * places the decorations and restarts effects. updateChars and repaint work on the existing glyphs
 * instead. shown_ is what the glyphs display, while options_.text is what the next redraw will
 * display.
 */
#include "ui/text/FXText.h"

#include "platform/device/Graphics.h"
#include "platform/display/Shapes.h"
#include "ui/text/TextResources.h"

namespace vorbela {
namespace {

constexpr float ORIGIN_MARKER_RADIUS = 8;
constexpr Color ORIGIN_MARKER_COLOR{1, 1, 0};
constexpr std::string_view DRAWING = "Glowmark._DrawChars()";

} // namespace

FXText::FXText(Runtime& runtime, TextResources& resources, TextOptions options)
    : Group(runtime),
      resources_(resources),
      options_(std::move(options)),
      backgroundGroup_(add<Group>()),
      glyphGroup_(add<Group>()),
      originMarker_(add<Circle>(ORIGIN_MARKER_RADIUS, ORIGIN_MARKER_COLOR)),
      inOut_(*this, glyphGroup_, resources.audio),
      animation_(*this, glyphGroup_),
      marquee_(glyphGroup_) {
    position = {options_.x, options_.y};
    originMarker_.visible = false;
    redraw();
}

void FXText::setText(std::string text, std::optional<float> wrapWidth) {
    // A running marquee writes its own bytes as the text and would overwrite the new one.
    stopMarquee();
    options_.wrapWidth = wrapWidth.value_or(options_.wrapWidth);
    // Both are compared because updateChars leaves the stored text alone. After "10" was swapped
    // to "12" in place, setting "10" equals the stored text but still has to redraw.
    if (text != options_.text || text != shown_) {
        options_.text = std::move(text);
        redraw();
    }
}

void FXText::updateChars(const std::string& text) {
    if (text.size() != glyphs_.size()) {
        setText(text);
    } else if (const Charset* charset = resources_.require(options_.fontName, "Text:updateChars()")) {
        auto glyph = glyphs_.begin();
        for (const char byte : text) {
            if (byte != ' ') {
                (*glyph++)->show(*charset, byte);
            }
        }
        shown_ = text;
    }
}

void FXText::changeFont(std::string_view fontName) {
    // Checked before anything is edited, so an unknown name leaves the present font and size in
    // force.
    if (resources_.require(fontName, "Glowmark:setCharset()")) {
        setProperties([fontName](TextOptions& options) {
            options.fontName = fontName;
            // Without a size of its own the text falls back to that of the new charset.
            options.fontSize.reset();
        });
    }
}

void FXText::setOrigin(Align x, VerticalAlign y) {
    options_.originX = x;
    options_.originY = y;
    redraw();
}

void FXText::setFontSize(float fontSize) {
    if (Charset* charset = resources_.find(options_.fontName); charset && charset->isVector()) {
        // The width of a space depends on the font size, so it is measured again before
        // setProperty lays the text out with it. This writes to the charset held by the resources,
        // not to a copy.
        charset->setSpaceWidth(runtime().graphics().textWidth({charset->name, fontSize}, " "));
    }
    setProperty(&TextOptions::fontSize, fontSize);
}

void FXText::addDropShadow(Vec2 offset, float shadowAlpha) {
    if (offset != options_.shadowOffset || shadowAlpha != options_.shadowAlpha) {
        options_.shadowOffset = offset;
        options_.shadowAlpha = shadowAlpha;
        redraw();
        resources_.progress("FXText:addDropShadow(): SHADOW ADDED.");
    }
}

void FXText::setProperties(const std::function<void(TextOptions&)>& edit) {
    options_.charSpacing.reset();
    options_.lineSpacing.reset();
    change(edit);
}

std::optional<std::string> FXText::getLine(int number) const {
    // getLineWidth relies on this check too. With three lines, 0 and 4 both give nothing.
    if (number < 1 || number > getNumLines()) {
        return std::nullopt;
    }
    return layout_.lines[static_cast<std::size_t>(number - 1)].text;
}

std::optional<float> FXText::getLineWidth(int number) const {
    return getLine(number) ? std::optional(layout_.lines[static_cast<std::size_t>(number - 1)].width)
                           : std::nullopt;
}

void FXText::shrinkToFit(float width) {
    const Rect before = bounds();
    if (before.width > width) {
        // Multiplies the present scale: a text 300 wide that must fit 200 shrinks to two thirds in
        // both directions.
        scale = scale * (width / before.width);
        // Scaling can move the centre, so the new bounds are measured afterwards and the
        // difference is taken back.
        position.y += before.center().y - bounds().center().y;
    }
}

void FXText::setScroll(float line) {
    setProperty(&TextOptions::startLine, static_cast<int>(std::ceil(line)));
    if (scrollbar_) {
        scrollbar_->placeButton();
    }
}

void FXText::setVisibleLines(int startLine, int linesToShow) {
    options_.startLine = startLine;
    options_.linesToShow = linesToShow;
    redraw();
}

void FXText::redraw() {
    const Charset* charset = resources_.require(options_.fontName, DRAWING);
    // Without a charset the old glyphs, layout and effects all stay as they are.
    if (!charset) {
        return;
    }
    // These effects work on the glyph group, whose children are about to be replaced, so they stop
    // first. The marquee is left running because its own steps come through here.
    stopAnimation();
    inOut_.stop();
    layout_ = TextLayout::of(*charset, options_);
    // The layout decides which line it really starts at. Storing that keeps getScroll and relative
    // scrolling in step with what is drawn.
    options_.startLine = layout_.startLine;
    shown_ = options_.text;
    makeGlyphs(*charset);
    originMarker_.visible = options_.showOrigin;
    // Decorations measure the glyph group, so they follow the new glyphs but precede the effects,
    // which may move them.
    layOutDecorations();
    restartEffects(*charset);
}

void FXText::change(const std::function<void(TextOptions&)>& edit) {
    // A caller may have moved the node directly. Taking its position in first keeps a change of
    // another option from putting it back at the old place.
    options_.x = position.x;
    options_.y = position.y;
    edit(options_);
    position = {options_.x, options_.y};
    redraw();
}

void FXText::repaint(Color color, const std::optional<Gradient>& gradient) {
    options_.color = color;
    options_.gradient = gradient;
    for (FXChar* glyph : glyphs_) {
        glyph->paint(color, gradient);
    }
    resources_.progress("FXText:setColor(): CHANGED COLOR.");
}

void FXText::makeGlyphs(const Charset& charset) {
    for (const char byte : layout_.missing) {
        resources_.reportMissing(byte, charset, DRAWING);
    }
    glyphGroup_.removeChildren();
    // The pointers refer to the children just removed, so they must go as well.
    glyphs_.clear();
    for (const TextLayout::Glyph& glyph : layout_.glyphs) {
        glyphs_.push_back(&glyphGroup_.add<FXChar>(charset, glyph, options_));
    }
}

} // namespace vorbela
