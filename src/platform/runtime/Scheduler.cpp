#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Longer than any run, and short enough that no sum of times overflows.
constexpr Duration LONGEST_INTERVAL = std::chrono::years(100);

} // namespace

struct TimerState {
    const Scheduler& scheduler;
    Lifetime owner;
    std::function<void()> action;
    Duration interval;
    Duration due;
    int timesLeft;
    std::optional<Duration> pausedAt;

    bool pending() const { return timesLeft != 0 && owner.alive(); }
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
        state->due += state->scheduler.now() - *state->pausedAt;
        state->pausedAt.reset();
    }
}

Timer Scheduler::start(Lifetime owner, Duration interval, int times, std::function<void()> action) {
    interval = std::clamp(interval, Duration::zero(), LONGEST_INTERVAL);
    const Duration due = interval > 0us ? now_ + interval : stepEnd_ + 1us;
    return Timer(timers_.emplace_back(std::make_shared<TimerState>(
        TimerState{*this, std::move(owner), std::move(action), interval, due, times})));
}

void Scheduler::advance(Duration elapsed, const std::function<void()>& afterEach) {
    stepEnd_ = now_ + elapsed;
    for (auto timer = earliest(); timer && timer->due <= stepEnd_; timer = earliest()) {
        now_ = std::max(now_, timer->due);
        timer->due = timer->interval > 0us ? timer->due + timer->interval : stepEnd_ + 1us;
        if (timer->timesLeft != FOREVER) {
            --timer->timesLeft;
        }
        timer->action();
        afterEach();
    }
    now_ = stepEnd_;
    std::erase_if(timers_, [](const auto& timer) { return !timer->pending(); });
}

std::optional<Duration> Scheduler::untilNextTimer() const {
    const auto timer = earliest();
    return timer ? std::optional(timer->due - now_) : std::nullopt;
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(timers_, &TimerState::pending));
}

std::shared_ptr<TimerState> Scheduler::earliest() const {
    const std::shared_ptr<TimerState>* first = nullptr;
    for (const auto& timer : timers_) {
        if (timer->pending() && !timer->pausedAt && (!first || timer->due < (*first)->due)) {
            first = &timer;
        }
    }
    return first ? *first : nullptr;
}

} // namespace vorbela
