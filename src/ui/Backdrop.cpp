/*
 * Builds the stage picture with its edge stripes, and the buttons in the window's corners. Both
 * rest on pin(), which places a node anew from the visible area through followScreen().
 */
#include "ui/Backdrop.h"

namespace vorbela {
namespace {

constexpr float STRIPE_ALPHA = 0.5F;
/// What a corner button takes up, however small its sign.
constexpr Vec2 TOP_CORNER{44, 38};
constexpr Vec2 BOTTOM_CORNER{56, 48};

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
        // The stripe is anchored at its bottom, so at the top edge it would lie outside the
        // window; mirrored, it hangs down into it.
        addStripe(*this, kit, stripes.top, anchors::TOP).scale.y = -1;
    }
    if (stripes.bottom > 0) {
        addStripe(*this, kit, stripes.bottom, anchors::BOTTOM);
    }
}

void pin(Node& node, Vec2 anchor, Vec2 offset) {
    // The callback holds the node by reference and is registered on that same node.
    node.followScreen(
        [&node, anchor, offset](const Rect& visible) { node.position = visible.pointAt(anchor) + offset; });
}

Button& addCornerButton(Node& parent, Kit kit, const std::string& frame, Vec2 corner,
                        std::function<void()> action) {
    const Vec2 area = corner.y == anchors::TOP.y ? TOP_CORNER : BOTTOM_CORNER;
    Button& button =
        kit.sprites.newButton(parent, {.frame = frame, .overFrame = frame, .onRelease = std::move(action)});
    button.touchArea = button.add<Node>(area).box();
    // The offset points from the corner towards the middle, scaled by the touch area, which moves
    // the button inward.
    pin(button, corner, area * (anchors::CENTER - corner));
    return button;
}

} // namespace vorbela
