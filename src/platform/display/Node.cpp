/*
 * Keeps display nodes in an owning tree and works out where they stand, how they are drawn and how
 * far they reach. `attach` and `detach` change the list of children and the parent pointer
 * together; removing and moving build on them. Drawing and measuring walk down the tree,
 * multiplying each child's `toParent()` onto the transform so far, while `toScreen()` climbs
 * through the parents.
 */
#include "platform/display/Node.h"

#include "platform/device/Graphics.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Calls `visit` with each property of the pose and the field of the node that it stands for.
void forEachProperty(auto& pose, auto& node, auto visit) {
    visit(pose.x, node.position.x);
    visit(pose.y, node.position.y);
    // The order counts. When a pose is set, the single axes come later and win: scale 2 with
    // yScale 3 gives {2, 3}. When one is read, `scale` ends up as the x axis.
    visit(pose.scale, node.scale.y);
    visit(pose.scale, node.scale.x);
    visit(pose.xScale, node.scale.x);
    visit(pose.yScale, node.scale.y);
    visit(pose.rotation, node.rotation);
    visit(pose.alpha, node.alpha);
    visit(pose.width, node.size.x);
    visit(pose.height, node.size.y);
}

} // namespace

void Node::remove() {
    endTree();
    if (parent_) {
        runtime().retire(detach());
    }
}

void Node::removeChildren() {
    // Each `remove()` takes the child out of this very list, so no iterator may be held across it.
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

void Node::moveTo(Node& newParent) {
    if (parent_) {
        newParent.attach(detach());
    }
}

void Node::setDepth(std::size_t depth) {
    if (Node* const holder = parent_) {
        // `detach()` clears `parent_`, hence the copy in `holder`. The siblings are counted
        // without this node, so `SIZE_MAX` is cut to the place behind the last one.
        auto self = detach();
        auto& siblings = holder->children_;
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(depth, siblings.size())),
                        std::move(self));
        parent_ = holder;
    }
}

Transform Node::toParent() const {
    Transform transform = Transform::from(position, rotation, scale);
    // `position` places the anchor, but the origin is the middle of the box. For a top left anchor
    // and a size of {100, 40} the offset is {50, 20}, or {100, 40} at scale 2.
    transform.origin = transform.apply((anchors::CENTER - anchor) * size);
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

void Node::render(const Canvas& parentCanvas) const {
    if (!shows()) {
        return;
    }
    Canvas canvas{parentCanvas.list, parentCanvas.transform * toParent(),
                  parentCanvas.tint * tint.clamped() * WHITE.withAlpha(std::min(alpha, 1.F)),
                  blend == Blend::Normal ? parentCanvas.blend : blend, parentCanvas.clip};
    draw(canvas);
    // Clips only after `draw`, so the node's own content may reach beyond its box.
    if (clipsChildren()) {
        canvas.clipTo(box());
    }
    for (const auto& child : children_) {
        child->render(canvas);
    }
}

bool Node::savePng(const FileRef& target) const {
    DrawList list{runtime().screen().pixelsPerPoint};
    // Drawn in the parent's coordinates, as `bounds()` is, but without the ancestors' transform,
    // tint or alpha.
    render({list});
    return runtime().graphics().savePng(list, bounds(), target);
}

Pose Node::pose(const Pose& which) const {
    Pose present = which;
    forEachProperty(present, *this, [](std::optional<float>& property, float field) {
        if (property) {
            property = field;
        }
    });
    return present;
}

void Node::setPose(const Pose& pose) {
    forEachProperty(pose, *this, [](const std::optional<float>& property, float& field) {
        field = property.value_or(field);
    });
}

void Node::attach(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// Needs a parent. The caller must keep the result, or the node is destroyed.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    // From the front, where most removals happen.
    const auto place =
        std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    // The base of a reverse iterator lies one element further on, so `next` leads back to the
    // emptied place.
    siblings.erase(std::next(place).base());
    parent_ = nullptr;
    return self;
}

void Node::endTree() {
    end();
    for (const auto& child : children_) {
        child->endTree();
    }
}

// Empty when neither the node nor a visible child has a box, so that bare groups do not stretch
// the union. Transparent children count.
std::optional<Rect> Node::boundsUnder(const Transform& transform) const {
    std::optional<Rect> all;
    if (size != Vec2{}) {
        all = transform.apply(box());
    }
    if (clipsChildren()) {
        return all;
    }
    for (const auto& child : children_) {
        if (const auto part =
                child->visible ? child->boundsUnder(transform * child->toParent()) : std::nullopt) {
            all = all ? all->united(*part) : part;
        }
    }
    return all;
}

} // namespace vorbela
