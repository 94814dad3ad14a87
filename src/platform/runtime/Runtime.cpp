/*
 * Drives each frame through the scheduler, the animator and the event bus, destroying retired
 * objects at both ends and after each timer or completed transition.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <utility>

namespace vorbela {

void Runtime::setScreen(const Screen& screen) {
    screen_ = screen;
    events_.raise(screen_);
}

void Runtime::advance(Duration elapsed) {
    const std::function<void()> betweenEvents = [this] { collect(); };
    collect();
    scheduler_.advance(elapsed, betweenEvents);
    animator_.update(betweenEvents);
    events_.raise(FrameEvent{elapsed});
    collect();
}

std::optional<Duration> Runtime::idleTime() const {
    if (events_.isHeard(typeid(FrameEvent))) {
        return Duration::zero();
    }
    const auto timer = scheduler_.untilNextTimer();
    const auto transition = animator_.untilNextChange();
    // An empty optional compares less than any value, so `min` is used only when both are present.
    return timer && transition ? std::min(timer, transition) : timer ? timer : transition;
}

void Runtime::collect() {
    // A destructor may retire more.
    while (!retired_.empty()) {
        // Swapped out first, so a destructor that retires something appends to a different vector
        // from the one being cleared.
        std::exchange(retired_, {}).clear();
    }
}

} // namespace vorbela
