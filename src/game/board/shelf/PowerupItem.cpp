/*
 * Shows one pack as a picture with a glow behind it and a count in front. decreaseQuantity drives
 * its life: it lowers the count, rewrites the label and, at zero, starts the animation that ends
 * in hiding the node.
 */
#include "game/board/shelf/PowerupItem.h"

#include "game/board/view/Lettering.h"

namespace vorbela::board {
namespace {

constexpr Vec2 IMAGE_CENTER{0, -8};
constexpr float FLARE_SIZE = 60;

std::string countText(int quantity) {
    return "x" + std::to_string(quantity);
}

} // namespace

PowerupItem::PowerupItem(Runtime& runtime, const BoardKit& kit, const PowerupOffer& offer)
    : Group(runtime),
      code_(offer.code),
      quantity_(offer.quantity),
      glow_(addAt<Glow>(IMAGE_CENTER, kit.particles, FLARE_SIZE)),
      label_(kit.text.CreateText(*this, {.fontName = "small",
                                         .text = countText(quantity_),
                                         .x = -2,
                                         .y = 16,
                                         .originX = Align::Left,
                                         .originY = VerticalAlign::Top,
                                         .charSpacing = -2,
                                         .lineSpacing = -4,
                                         .color = {0, 1, 0.7F}})) {
    kit.sprites.newImageRect(*this, "game", offer.image, {IMAGE_CENTER});
    // The label was added before the image, so it has to come forward to be seen over it.
    label_.toFront();
    popInOnChange(label_);
    label_.visible = quantity_ > 1;
}

void PowerupItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    glow_.setLit(enabled);
}

void PowerupItem::decreaseQuantity() {
    // Stays at 0 when called on an empty pack. From 2 the label disappears, as "x1" is not shown;
    // from 1 the pack itself goes.
    quantity_ = std::max(quantity_ - 1, 0);
    label_.setText(countText(quantity_));
    label_.visible = quantity_ > 1;
    if (quantity_ == 0) {
        hide();
    }
}

void PowerupItem::hide() {
    animateTo({.scale = 0.4F},
              {.time = 300ms, .easing = easing::inBack, .onComplete = [this] { visible = false; }});
    // Fades during the last third of the shrinking: 200 + 100 ms ends together with its 300 ms.
    animateTo({.alpha = 0}, {.time = 100ms, .delay = 200ms});
}

} // namespace vorbela::board
