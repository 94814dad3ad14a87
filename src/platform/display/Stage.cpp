/*
 * Leads the host's finger and wheel to the handlers of nodes, and lists what can be seen. `Began`
 * is offered to the nodes under the point, front to back, and the one that takes it becomes the
 * holder, either with the focus or waiting for a tap. Later phases go to the holder once its
 * ancestors have had the chance to take over; while nobody holds the touch, they are offered like
 * the first. Handlers may remove nodes, so nodes are kept as `NodeRef`.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace vorbela {
namespace {

// Adds children before their parent and the foremost first. A hit on a child counts for the parent
// too, so a group without a box still hears touches.
bool collectHits(Node& node, Vec2 pointInParent, std::vector<NodeRef<>>& hits) {
    if (!node.shows()) {
        return false;
    }
    const Vec2 point = node.toParent().inverse().apply(pointInParent);
    bool hit = node.box().contains(point);
    if (hit || !node.clipsChildren()) {
        for (const auto& child : node.children() | std::views::reverse) {
            // The call stands first so that an earlier hit does not skip the siblings behind.
            hit = collectHits(*child, point, hits) || hit;
        }
    }
    if (hit && (node.onTouch || node.onTap || node.onWheel)) {
        hits.emplace_back(node);
    }
    return hit;
}

void collectSights(const Node& node, Rect view, std::vector<Stage::Sight>& sights) {
    if (!node.shows()) {
        return;
    }
    if (auto caption = node.caption()) {
        const bool isText = caption->kind == Caption::Kind::Text;
        if (const Rect bounds = node.screenBounds();
            !caption->words.empty() && !bounds.intersected(view).empty()) {
            sights.push_back({std::move(*caption), isText ? bounds.center() : node.toScreen().origin});
        }
        if (isText) {
            return;
        }
    }
    if (node.clipsChildren()) {
        // Narrows the view for the descendants, so that what is scrolled out of a container is not
        // listed.
        view = view.intersected(node.screenBounds());
    }
    for (const auto& child : node.children()) {
        collectSights(*child, view, sights);
    }
}

std::size_t countDescendants(const Node& node) {
    std::size_t count = node.children().size();
    for (const auto& child : node.children()) {
        count += countDescendants(*child);
    }
    return count;
}

/// Calls a copy, because a handler may replace itself.
bool hears(const NodeRef<>& node, const Touch& touch) {
    const auto handler = node ? node->onTouch : nullptr;
    return handler && handler(touch);
}

} // namespace

Stage::Stage(Runtime& runtime)
    : root_(runtime), scenes_(root_.add<Group>()), top_(root_.add<Group>()), system_(root_.add<Group>()) {}

void Stage::render(DrawList& list) const {
    list.pixelsPerPoint = runtime().screen().pixelsPerPoint;
    list.commands.clear();
    root_.render({list});
}

void Stage::touch(Touch::Phase phase, Vec2 position) {
    if (phase == Touch::Phase::Began) {
        cancelTouch();
    } else if (!touch_) {
        return;
    }
    const Touch touch{phase, position, touch_ ? touch_->start : position};
    // Stored before any handler runs, so that a `cancelTouch()` from inside one is not
    // overwritten.
    touch_ = touch.isOver() ? std::nullopt : std::optional(touch);
    if (hold_ == Hold::None) {
        offer(touch);
    } else {
        letAncestorsIntercept(touch);
        deliverToHolder(touch);
    }
    // Besides ending a finished touch, this drops the hold that `offer` sets after a handler has
    // itself called `cancelTouch()`.
    if (!touch_) {
        hold_ = Hold::None;
    }
    runtime().collect();
}

void Stage::wheel(Vec2 position, float points) {
    for (const NodeRef<>& node : nodesAt(position)) {
        // The reference is still good here, as no handler has run since the nodes were gathered.
        if (const auto handler = node->onWheel) {
            handler(points);
            break;
        }
    }
    runtime().collect();
}

void Stage::cancelTouch() {
    const auto touch = std::exchange(touch_, std::nullopt);
    // Clears the state before the handler is called. A holder that only waits for a tap is dropped
    // without a word.
    if (std::exchange(hold_, Hold::None) == Hold::Focus && touch) {
        hears(holder_, {Touch::Phase::Cancelled, touch->position, touch->start});
    }
}

std::vector<Stage::Sight> Stage::look(const Node& layer) const {
    std::vector<Sight> sights;
    collectSights(layer, runtime().screen().visible, sights);
    return sights;
}

std::size_t Stage::objectCount() const {
    return countDescendants(root_);
}

std::vector<NodeRef<>> Stage::nodesAt(Vec2 point) {
    std::vector<NodeRef<>> hits;
    collectHits(root_, point, hits);
    return hits;
}

void Stage::offer(const Touch& touch) {
    const bool begins = touch.phase == Touch::Phase::Began;
    for (const NodeRef<>& node : nodesAt(touch.position)) {
        const bool handled = hears(node, touch);
        // A node with `onTap` stops the touch even if its `onTouch` declined it. The node is
        // tested again because its handler may have removed it.
        if (handled || (node && node->onTap)) {
            if (begins) {
                holder_ = node;
                hold_ = handled ? Hold::Focus : Hold::Tap;
            }
            return;
        }
    }
}

void Stage::deliverToHolder(const Touch& touch) {
    if (!holder_) {
        return;
    }
    if (hold_ == Hold::Focus) {
        if (!hears(holder_, touch)) {
            hold_ = Hold::None;
        }
    } else if (touch.travel().length() > TAP_SLOP) {
        // Only the holder goes; `hold_` stays at `Tap`, so the remaining phases are not offered to
        // anyone else.
        holder_ = {};
    } else if (touch.phase == Touch::Phase::Ended) {
        // Looks again at the present tree: a node that has been hidden or has moved away from the
        // starting point gets no tap.
        const auto under = nodesAt(touch.start);
        const auto handler = holder_->onTap;
        if (handler && std::ranges::find(under, holder_.get(), &NodeRef<>::get) != under.end()) {
            handler();
        }
    }
}

void Stage::letAncestorsIntercept(const Touch& touch) {
    for (Node* ancestor = holder_ ? holder_->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        if (ancestor->intercepts(touch)) {
            // The nearest willing ancestor takes the focus, and `touch` then delivers this same
            // phase to it. The loser hears `Cancelled` only if it had the focus.
            const NodeRef<> loser = std::exchange(holder_, *ancestor);
            if (std::exchange(hold_, Hold::Focus) == Hold::Focus) {
                hears(loser, {Touch::Phase::Cancelled, touch.position, touch.start});
            }
            return;
        }
    }
}

} // namespace vorbela
