/*
 * Scrolls its content by moving one group inside the view. Wheel, drag and fling all go through
 * scrollTo, which keeps the offset in range and then calls scrolled for subclasses; a new drag or
 * a wheel turn cancels a running glide.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>

namespace vorbela {
namespace {

constexpr Duration GLIDE_TIME = 700ms;
/// A finger that has rested for this long lets go without a fling.
constexpr Duration REST_TIME = 80ms;
constexpr float FASTEST_FLING = 3000;

} // namespace

ScrollView::ScrollView(Runtime& runtime, Vec2 size)
    : Container(runtime, size), content_(addAt<Group>(-size / 2)) {
    onTouch = [this](const Touch& touch) { return dragged(touch); };
    onWheel = [this](float points) {
        glide_.cancel();
        scrollTo(offset_ - points);
    };
}

void ScrollView::setContentHeight(float height) {
    contentHeight_ = height;
    scrollTo(offset_);
}

void ScrollView::setHeight(float height) {
    size.y = height;
    scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
    // Content shorter than the view gives an upper limit of 0, so it stays at the top.
    offset_ = std::clamp(offset, 0.F, std::max(contentHeight_ - size.y, 0.F));
    content_.position = box().topLeft() - Vec2{0, offset_};
    scrolled();
}

bool ScrollView::intercepts(const Touch& touch) {
    if (touch.phase != Touch::Phase::Moved || std::abs(touch.travel().y) <= TAP_SLOP) {
        return false;
    }
    // Starts the drag as if at the touch's first point, so the next move scrolls by the whole
    // travel, slop included.
    return dragged({Touch::Phase::Began, touch.start, touch.start});
}

bool ScrollView::dragged(const Touch& touch) {
    const Duration now = runtime().now();
    if (touch.phase == Touch::Phase::Began) {
        glide_.cancel();
        drag_ = Drag{offset_, now};
    } else if (drag_ && touch.phase == Touch::Phase::Moved) {
        const float before = offset_;
        scrollTo(drag_->startOffset - (screenToLocal(touch.position) - screenToLocal(touch.start)).y);
        // The speed averages the old value with the newest: 500, then 10 points in 10 ms (1000),
        // gives 750. A move at the same instant is left out, as it would divide by zero.
        if (now > drag_->movedAt) {
            drag_->speed = (drag_->speed + (offset_ - before) / toSeconds(now - drag_->movedAt)) / 2;
            drag_->movedAt = now;
        }
    } else if (drag_) {
        if (touch.phase == Touch::Phase::Ended && now - drag_->movedAt < REST_TIME && drag_->speed != 0) {
            fling();
        }
        drag_.reset();
    }
    return true;
}

// A speed of 1000 points a second gives 1000 * 0.7 / 2 = 350 points; scrollTo holds the glide at
// either end.
void ScrollView::fling() {
    // Slowing evenly to a halt covers half the way that the starting speed would.
    const float distance =
        std::clamp(drag_->speed, -FASTEST_FLING, FASTEST_FLING) * toSeconds(GLIDE_TIME) / 2;
    glide_ =
        tween([this, start = offset_, distance](float progress) { scrollTo(start + distance * progress); },
              {.time = GLIDE_TIME, .easing = easing::outQuad});
}

} // namespace vorbela
