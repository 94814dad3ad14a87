/*
 * Builds the track and button beside a text and turns a drag of the button into a first visible
 * line. layOut rebuilds the pieces and stores the window of the TextLayout; placeButton has to
 * come after it, since the button's travel depends on the new lengths. placeButton and dragged are
 * inverse conversions between line and button position. A drag only reports its line through
 * onDrag_, and startLine_ follows with the next layOut.
 */
#include "ui/text/TextScrollbar.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Hangs a middle piece between two caps from the parent's origin, `length` long in all.
void stack(Node& parent, const Picture& top, const Picture& middle, const Picture& bottom, float length) {
    const auto hang = [&parent](const Picture& piece, float y, float height) {
        if (piece) {
            parent.addAt<Image>({0, y}, piece, Vec2{piece.size().x, height}).anchor = anchors::TOP;
        }
    };
    // Caps keep their height: when they are 10 each and the length is 15, the middle shrinks to 0
    // and the whole is 20 long.
    const float stretch = std::max(length - top.size().y - bottom.size().y, 0.F);
    parent.removeChildren();
    hang(top, 0, top.size().y);
    hang(middle, top.size().y, stretch);
    hang(bottom, top.size().y + stretch, bottom.size().y);
}

} // namespace

TextScrollbar::TextScrollbar(Runtime& runtime, ScrollbarOptions options, std::function<void(int)> onDrag)
    : Group(runtime),
      options_(std::move(options)),
      onDrag_(std::move(onDrag)),
      track_(add<Node>()),
      button_(add<Group>()) {
    track_.anchor = anchors::TOP;
    button_.onTouch = [this](const Touch& touch) { return dragged(touch); };
}

void TextScrollbar::layOut(const Rect& glyphs, const TextLayout& layout, const TextOptions& text) {
    const auto lineCount = static_cast<float>(layout.lines.size());
    const auto shownCount = static_cast<float>(text.linesToShow);
    const float height = text.fixedHeight > 0 ? text.fixedHeight : glyphs.height;
    startLine_ = layout.startLine;
    maxScroll_ = layout.maxScroll;

    visible = shownCount > 0 && (!options_.autoHide || lineCount > shownCount);
    position = glyphs.topLeft();
    // With a fixed width of 200 and a frame 20 wide, the bar stands 190 from the left edge of the
    // glyphs.
    position.x += text.fixedWidth > 0 ? text.fixedWidth - options_.frame.size().x / 2
                                      : layout.maxLineWidth + options_.xOffset;

    // The track has its length even without pictures, so that the button always has a way to travel.
    track_.size = {0, height};
    track_.removeChildren();
    stack(track_.addAt<Group>({0, -height / 2}), options_.frameTop, options_.frame, options_.frameBottom,
          height);

    const float naturalLength =
        options_.buttonTop.size().y + options_.button.size().y + options_.buttonBottom.size().y;
    // With 5 of 20 lines shown and a height of 200, the button is 50 long. The share stops at 1
    // when there are fewer lines than can be shown.
    stack(button_, options_.buttonTop, options_.button, options_.buttonBottom,
          options_.scaleButton ? height * std::min(shownCount / lineCount, 1.F) : naturalLength);
}

void TextScrollbar::placeButton() {
    button_.position.y = 0;
    if (startLine_ > 1) {
        button_.position.y = static_cast<float>(startLine_) / static_cast<float>(maxScroll_) * travel();
    }
}

bool TextScrollbar::dragged(const Touch& touch) {
    const float finger = screenToLocal(touch.position).y;
    if (touch.phase != Touch::Phase::Moved) {
        // Any phase other than Began ends the drag here, and with a single scroll position none
        // starts.
        dragging_ = touch.phase == Touch::Phase::Began && maxScroll_ > 1;
        // Keeps the distance to the finger, so the button does not jump when it is grabbed off its
        // top.
        grip_ = finger - button_.position.y;
    } else if (const float range = travel(); dragging_ && range > 0) {
        button_.position.y = std::clamp(finger - grip_, 0.F, range);
        const int line = std::clamp(
            static_cast<int>(button_.position.y / range * static_cast<float>(maxScroll_)), 1, maxScroll_);
        if (line != startLine_) {
            onDrag_(line);
        }
    }
    return true;
}

} // namespace vorbela
