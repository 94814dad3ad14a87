/*
 * Ties timers, transitions and listeners to one shared token, on which `watch` hands out
 * lifetimes. Releasing the token ends what was started with it; the next `watch` makes a new one,
 * unless `end` has been called.
 */
#include "platform/runtime/Owner.h"

namespace vorbela {

Timer Owner::after(Duration delay, std::function<void()> action) {
    return every(delay, std::move(action), 1);
}

Timer Owner::every(Duration interval, std::function<void()> action, int times) {
    return runtime_.scheduler().start(watch(), interval, times, std::move(action));
}

void Owner::followScreen(std::function<void(const Rect&)> place) {
    place(runtime_.screen().visible);
    listen<Screen>([place = std::move(place)](const Screen& screen) { place(screen.visible); });
}

Transition Owner::animate(Animated& subject, const Pose& target, Timing timing) {
    // A target of scale 2 is split into both axis scales, so the start pose is asked for the same
    // properties that are mixed later. The captured reference is used only after the animator has
    // checked the subject's lifetime.
    const auto begin = [&subject, target = target.spelledOut()]() -> std::function<void(float)> {
        return [&subject, start = subject.pose(target), target](float progress) {
            subject.setPose(start.towards(target, progress));
        };
    };
    return runtime_.animator().start(watch(), {subject.lifetime(), target, begin}, std::move(timing));
}

Transition Owner::animateFrom(Animated& subject, const Pose& start, Timing timing) {
    // Read before `start` is applied, since these values become the target.
    const Pose present = subject.pose(start.spelledOut());
    subject.setPose(start);
    return animate(subject, present, std::move(timing));
}

Transition Owner::blink(Animated& subject, Timing timing) {
    timing.easing = easing::thereAndBack;
    timing.repeats = true;
    return animate(subject, {.alpha = 0}, std::move(timing));
}

Transition Owner::tween(std::function<void(float)> step, Timing timing) {
    const auto begin = [step = std::move(step)] { return step; };
    // With no object to move, the owner stands in as the subject.
    return runtime_.animator().start(watch(), {watch(), {}, begin}, std::move(timing));
}

Lifetime Owner::watch() const {
    if (!token_ && !ended_) {
        token_ = std::make_shared<char>();
    }
    return Lifetime(token_);
}

void Owner::end() {
    ended_ = true;
    release();
}

} // namespace vorbela
