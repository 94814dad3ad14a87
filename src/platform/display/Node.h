#pragma once

#include "platform/display/Canvas.h"
#include "platform/display/Input.h"
#include "platform/runtime/Owner.h"

namespace vorbela {

struct FileRef;

/// Values for `Node::anchor`.
namespace anchors {
inline constexpr Vec2 TOP_LEFT{0, 0};
inline constexpr Vec2 TOP{0.5F, 0};
inline constexpr Vec2 TOP_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5F};
inline constexpr Vec2 CENTER{0.5F, 0.5F};
inline constexpr Vec2 RIGHT{1, 0.5F};
inline constexpr Vec2 BOTTOM_LEFT{0, 1};
inline constexpr Vec2 BOTTOM{0.5F, 1};
inline constexpr Vec2 BOTTOM_RIGHT{1, 1};
} // namespace anchors

/// What a player would say that an object is.
struct Caption {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    std::string words;
};

/// An object of the display tree. It owns its children, and whatever it starts ends when it is removed.
///
/// Its own coordinates, in which it draws and its children stand, have their origin in the middle of its box.
/// Every kind of node takes the runtime as its first constructor argument, which `add` supplies.
class Node : public Owner, public Animated {
public:
    explicit Node(Runtime& runtime, Vec2 size = {}) : Owner(runtime), size(size) {}
    virtual ~Node() = default;

    /// Where the anchor stands in the parent.
    Vec2 position;
    /// The box, before scaling. A group has none, and so no anchor either.
    Vec2 size;
    /// The point of the box, in fractions, that is placed, and about which the node turns and scales.
    Vec2 anchor = anchors::CENTER;
    Vec2 scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    /// Opacity, tint and blending pass on to the children.
    float alpha = 1;
    Color tint = WHITE;
    Blend blend = Blend::Normal;
    bool visible = true;

    /// Hears touches on this node and its children, front to back. Returning true keeps the touch from those
    /// behind; at `Began` it also takes the focus, so that every later phase comes here until one returns
    /// false.
    std::function<bool(const Touch&)> onTouch;
    /// Hears a finger that comes down and lifts in one place. Nothing behind gets that touch.
    std::function<void()> onTap;
    /// Hears the mouse wheel, as the points by which content should move down.
    std::function<void(float)> onWheel;

    /// Makes a child in front of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(runtime(), std::forward<Args>(args)...);
        T& added = *child;
        attach(std::move(child));
        return added;
    }

    template <class T, class... Args>
    T& addAt(Vec2 at, Args&&... args) {
        T& added = add<T>(std::forward<Args>(args)...);
        added.position = at;
        return added;
    }

    /// Takes this node off the screen and ends all that it and its children started. It is destroyed after
    /// the present event, so this is safe inside its own callbacks.
    void remove();
    void removeChildren();
    /// Moves this node in front of the children of another.
    void moveTo(Node& newParent);
    /// Gives this node a place among its siblings, 0 being the hindmost.
    void setDepth(std::size_t depth);
    void toFront() { setDepth(SIZE_MAX); }
    void toBack() { setDepth(0); }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    void setScale(float both) { scale = {both, both}; }

    Transition animateTo(const Pose& target, Timing timing = {}) {
        return animate(*this, target, std::move(timing));
    }
    /// Cancels every transition that moves this node, whoever owns it.
    void cancelTransitions() { runtime().animator().cancelAllOf(lifetime()); }

    Rect box() const { return Rect::around({}, size); }
    Transform toParent() const;
    Transform toScreen() const;
    Vec2 localToScreen(Vec2 point) const { return toScreen().apply(point); }
    Vec2 screenToLocal(Vec2 point) const { return toScreen().inverse().apply(point); }
    /// The rectangle around this node and its visible children, in the parent's coordinates.
    Rect bounds() const { return boundsUnder(toParent()).value_or(Rect::at(position, {})); }
    Rect screenBounds() const { return boundsUnder(toScreen()).value_or(Rect::at(toScreen().origin, {})); }

    /// Neither invisible nor fully transparent. Only such a node is drawn or touched.
    bool shows() const { return visible && alpha > 0; }
    /// Draws this node and its children on the parent's canvas.
    void render(const Canvas& parentCanvas) const;
    /// Writes this node as it stands, at the window's resolution, with a transparent ground.
    bool savePng(const FileRef& target) const;

    virtual std::optional<Caption> caption() const { return std::nullopt; }
    /// Children neither show nor take touches outside the box.
    virtual bool clipsChildren() const { return false; }
    /// Asked for each phase of a touch that a descendant holds. True cancels it there and moves it here.
    virtual bool intercepts(const Touch& /*touch*/) { return false; }

    Lifetime lifetime() const final { return watch(); }
    Pose pose(const Pose& which) const final;
    void setPose(const Pose& pose) final;

protected:
    /// Draws the node's own content, behind its children.
    virtual void draw(const Canvas& /*canvas*/) const {}

private:
    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void endTree();
    std::optional<Rect> boundsUnder(const Transform& transform) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

/// A node that only holds others.
class Group : public Node {
public:
    explicit Group(Runtime& runtime) : Node(runtime) {}
};

/// A window onto its children.
class Container : public Node {
public:
    Container(Runtime& runtime, Vec2 size) : Node(runtime, size) {}

    bool clipsChildren() const override { return true; }
};

/// Points at a node that may be removed meanwhile, and is null from then on.
template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : node_(&node), lifetime_(node.lifetime()) {}

    T* get() const { return lifetime_.alive() ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return lifetime_.alive(); }

    /// Removes the node if it is still there.
    void remove() const {
        if (T* node = get()) {
            node->remove();
        }
    }

private:
    T* node_ = nullptr;
    Lifetime lifetime_;
};

} // namespace vorbela
