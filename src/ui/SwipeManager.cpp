#include "ui/SwipeManager.h"

namespace vorbela::SwipeManager {
namespace {

std::optional<SwipeEvent> recognise(const Touch& touch, Node& target) {
    using enum SwipeEvent::Type;
    const Vec2 travel = touch.travel();
    const bool vertical = std::abs(travel.y) > std::abs(travel.x);
    const float distance = vertical ? travel.y : travel.x;
    if (std::abs(distance) <= MIN_SWIPE_DISTANCE) {
        return std::nullopt;
    }
    const auto type = vertical ? (distance < 0 ? Up : Down) : (distance < 0 ? Left : Right);
    return SwipeEvent{type, touch.position, touch.start, &target};
}

/// Holds each touch that begins on the target until it has made a swipe in the `deciding` phase.
void watch(Node& target, Touch::Phase deciding, std::function<void(const SwipeEvent&)> onSwipe) {
    target.onTouch = [&target, deciding, onSwipe = std::move(onSwipe),
                      hasFocus = std::make_shared<bool>()](const Touch& touch) {
        *hasFocus = *hasFocus || touch.phase == Touch::Phase::Began;
        const auto swipe = *hasFocus && touch.phase == deciding ? recognise(touch, target) : std::nullopt;
        *hasFocus = *hasFocus && !swipe && !touch.isOver();
        if (swipe) {
            onSwipe(*swipe);
        }
        return *hasFocus;
    };
}

} // namespace

void moveListener(Node& target, std::function<void(const SwipeEvent&)> onSwipe) {
    watch(target, Touch::Phase::Moved, std::move(onSwipe));
}

void swipeListener(Node& target) {
    watch(target, Touch::Phase::Ended,
          [&events = target.runtime().events()](const SwipeEvent& swipe) { events.raise(swipe); });
}

} // namespace vorbela::SwipeManager
