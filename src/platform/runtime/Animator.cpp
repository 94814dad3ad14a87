/*
 * Runs transitions from a list of shared states, to which the `Transition` handles refer weakly.
 * Elapsed time starts at minus the delay; each update adds the time that has passed and hands
 * eased progress to the step function. A transition that is completed, cancelled or without its
 * owner or subject counts as inactive, and the list drops it at the end of an update.
 */
#include "platform/runtime/Animator.h"

#include <algorithm>
#include <utility>

namespace vorbela {

struct TransitionState {
    const Scheduler& clock;
    Lifetime owner;
    Motion motion;
    Timing timing;
    Duration updatedAt;
    /// Negative during the delay.
    Duration elapsed;
    std::function<void(float)> step;
    bool paused = false;
    bool over = false;

    bool active() const { return !over && owner.alive() && motion.subject.alive(); }

    // Time spent paused is consumed without being added, so `pause` and `resume` must both call
    // this before they change the flag.
    void catchUp() {
        const Duration passed = clock.now() - std::exchange(updatedAt, clock.now());
        elapsed += paused ? 0us : passed;
    }

    /// True when it has just completed.
    bool update() {
        catchUp();
        if (paused || elapsed < 0us || (!step && !begin())) {
            return false;
        }
        if (timing.repeats && timing.time > 0us) {
            // With a time of 500 ms, 1200 ms wraps to 200 ms. The remainder stays below the time,
            // so a repeating transition never completes.
            elapsed %= timing.time;
        }
        const bool complete = elapsed >= timing.time;
        // Completion passes exactly 1 to the easing, which also avoids dividing by a time of zero.
        step(timing.easing(complete ? 1 : toSeconds(elapsed) / toSeconds(timing.time)));
        // The step may itself have cancelled the transition or ended its owner or subject;
        // `onComplete` must not follow then.
        if (!complete || !active()) {
            return false;
        }
        over = true;
        return true;
    }

    /// False when `onStart` has ended the transition.
    bool begin() {
        if (timing.onStart) {
            timing.onStart();
        }
        if (active()) {
            step = motion.begin();
        }
        return active();
    }
};

bool Transition::active() const {
    const auto state = state_.lock();
    return state && state->active();
}

Pose Transition::cancel() {
    const auto state = state_.lock();
    // A second cancel, or one after completion, finds the flag set and returns an empty pose.
    if (!state || std::exchange(state->over, true)) {
        return {};
    }
    return state->motion.target;
}

void Transition::pause() {
    if (const auto state = state_.lock()) {
        state->catchUp();
        state->paused = true;
    }
}

void Transition::resume() {
    if (const auto state = state_.lock()) {
        state->catchUp();
        state->paused = false;
    }
}

Transition Animator::start(Lifetime owner, Motion motion, Timing timing) {
    // Inside a timer's action the clock reads the moment for which the timer was set, so a
    // transition started there also covers the rest of that step.
    const Duration elapsed = -timing.delay;
    return Transition(transitions_.emplace_back(std::make_shared<TransitionState>(TransitionState{
        clock_, std::move(owner), std::move(motion), std::move(timing), clock_.now(), elapsed})));
}

void Animator::cancelAllOf(const Lifetime& subject) {
    for (const auto& transition : transitions_) {
        transition->over = transition->over || transition->motion.subject == subject;
    }
}

void Animator::update(const std::function<void()>& afterEach) {
    // By index, because callbacks append transitions; those wait for the next frame.
    for (std::size_t i = 0, count = transitions_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // The reference survives growth of the vector, because the state itself lives behind a
        // shared pointer.
        TransitionState& transition = *transitions_[i];
        if (transition.active() && transition.update() && transition.timing.onComplete) {
            transition.timing.onComplete();
            afterEach();
        }
    }
    std::erase_if(transitions_, [](const auto& transition) { return !transition->active(); });
}

std::optional<Duration> Animator::untilNextChange() const {
    std::optional<Duration> soonest;
    for (const auto& transition : transitions_) {
        if (transition->active() && !transition->paused) {
            // With 300 ms of delay left, elapsed is -300 ms and the wait 300 ms; past the delay it
            // is zero.
            const Duration wait = std::max(-transition->elapsed, Duration::zero());
            soonest = std::min(soonest.value_or(wait), wait);
        }
    }
    return soonest;
}

std::size_t Animator::transitionCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(transitions_, &TransitionState::active));
}

std::vector<Transition> Animator::tagged(std::string_view tag) const {
    std::vector<Transition> found;
    for (const auto& transition : transitions_) {
        if (transition->timing.tag == tag) {
            found.emplace_back(transition);
        }
    }
    return found;
}

} // namespace vorbela
