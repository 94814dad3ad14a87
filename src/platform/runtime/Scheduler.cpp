/*
 * Moves game time on in steps and fires timers from a queue that takes only moments within the
 * present step. `plan` fills it when a step begins and whenever a timer is started, repeated or
 * resumed. The timer list keeps the states alive between steps and drops spent ones at the end of
 * each.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Longer than any run, and short enough that no sum of times overflows.
constexpr Duration LONGEST_INTERVAL = std::chrono::years(100);

} // namespace

struct TimerState {
    Scheduler& scheduler;
    std::uint64_t serial;
    Lifetime owner;
    std::function<void()> action;
    Duration interval;
    Duration due;
    int timesLeft;
    std::optional<Duration> pausedAt;

    bool pending() const { return timesLeft != 0 && owner.alive(); }
    bool running() const { return pending() && !pausedAt; }
};

bool Timer::pending() const {
    const auto state = state_.lock();
    return state && state->pending();
}

void Timer::cancel() {
    if (const auto state = state_.lock()) {
        state->timesLeft = 0;
    }
}

void Timer::pause() {
    if (const auto state = state_.lock(); state && !state->pausedAt) {
        state->pausedAt = state->scheduler.now();
    }
}

void Timer::resume() {
    if (const auto state = state_.lock(); state && state->pausedAt) {
        // Due at 500 ms, paused at 200 and resumed at 900, it now fires at 1200.
        state->due += state->scheduler.now() - *state->pausedAt;
        state->pausedAt.reset();
        state->scheduler.plan(state);
    }
}

Timer Scheduler::start(Lifetime owner, Duration interval, int times, std::function<void()> action) {
    interval = std::clamp(interval, Duration::zero(), LONGEST_INTERVAL);
    // Without an interval, the due time lies just past the step's end; otherwise a repeating timer
    // would keep the loop in `advance` going for ever.
    const Duration due = interval > 0us ? now_ + interval : stepEnd_ + 1us;
    const auto& timer = timers_.emplace_back(std::make_shared<TimerState>(
        TimerState{*this, startedCount_++, std::move(owner), std::move(action), interval, due, times}));
    plan(timer);
    return Timer(timer);
}

void Scheduler::advance(Duration elapsed, const std::function<void()>& afterEach) {
    stepEnd_ = now_ + elapsed;
    for (const auto& timer : timers_) {
        plan(timer);
    }
    while (!agenda_.empty()) {
        // Copied, because `pop` destroys the entry and the state must outlive its action.
        const auto [due, serial, timer] = agenda_.top();
        agenda_.pop();
        // A pause may have put it off meanwhile.
        if (!timer->running() || timer->due != due) {
            continue;
        }
        now_ = std::max(now_, due);
        // Counts from the due time, not from the step's end: an interval of 10 ms in a step of 35
        // ms fires at 10, 20 and 30.
        timer->due = timer->interval > 0us ? due + timer->interval : stepEnd_ + 1us;
        if (timer->timesLeft != FOREVER) {
            --timer->timesLeft;
        }
        // Planned before the action runs, so an action that cancels or pauses its own timer still
        // has effect: the entry is skipped when its turn comes.
        plan(timer);
        timer->action();
        afterEach();
    }
    now_ = stepEnd_;
    std::erase_if(timers_, [](const auto& timer) { return !timer->pending(); });
}

std::optional<Duration> Scheduler::untilNextTimer() const {
    std::optional<Duration> soonest;
    for (const auto& timer : timers_) {
        if (timer->running()) {
            soonest = std::min(soonest.value_or(Duration::max()), timer->due - now_);
        }
    }
    return soonest;
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(timers_, &TimerState::pending));
}

void Scheduler::plan(const std::shared_ptr<TimerState>& timer) {
    if (timer->due <= stepEnd_ && timer->running()) {
        agenda_.push({timer->due, timer->serial, timer});
    }
}

} // namespace vorbela
