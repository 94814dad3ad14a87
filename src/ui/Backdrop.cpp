#include "ui/Backdrop.h"

namespace vorbela {
namespace {

constexpr float STRIPE_ALPHA = 0.5F;

Node& addStripe(Node& parent, Kit kit, float height, Vec2 edge) {
    auto& stripe = kit.sprites.newImageRect(
        parent, "gui", "canvas_stripe", {.size = Vec2{BACKDROP.width, height}, .anchor = anchors::BOTTOM});
    stripe.alpha = STRIPE_ALPHA;
    pin(stripe, edge);
    return stripe;
}

} // namespace

Backdrop::Backdrop(Runtime& runtime, Kit kit, Stripes stripes) : Group(runtime) {
    addAt<Image>(SCREEN_CENTER, FileRef{"images/bg.png"}, BACKDROP.size());
    if (stripes.top > 0) {
        addStripe(*this, kit, stripes.top, anchors::TOP).scale.y = -1;
    }
    if (stripes.bottom > 0) {
        addStripe(*this, kit, stripes.bottom, anchors::BOTTOM);
    }
}

void pin(Node& node, Vec2 anchor, Vec2 offset) {
    node.followScreen(
        [&node, anchor, offset](const Rect& visible) { node.position = visible.pointAt(anchor) + offset; });
}

} // namespace vorbela
