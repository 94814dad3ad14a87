#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Time.h"

#include <optional>
#include <queue>
#include <vector>

namespace vorbela {

struct TimerState;

/// Steers one timer. The timer belongs to its owner, not to this handle; a spent or empty handle does
/// nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(const std::shared_ptr<TimerState>& state) : state_(state) {}

    /// Still to fire, paused or not.
    bool pending() const;
    void cancel();
    void pause();
    void resume();

private:
    std::weak_ptr<TimerState> state_;
};

/// Game time and its timers. Start timers through an `Owner`.
class Scheduler {
public:
    static constexpr int FOREVER = -1;

    /// Inside a timer this is the moment for which it was set, so a chain of timers does not drift.
    Duration now() const { return now_; }

    /// A timer with no interval fires once in each step of time, starting with the next.
    Timer start(Lifetime owner, Duration interval, int times, std::function<void()> action);

    /// Moves time on, firing what falls due in its order, and calls `afterEach` after each timer.
    void advance(Duration elapsed, const std::function<void()>& afterEach);

    std::optional<Duration> untilNextTimer() const;
    std::size_t timerCount() const;

private:
    friend class Timer;

    /// A moment, within the present step, at which a timer is to fire. Of two at once, the older goes first.
    struct Appointment {
        Duration due;
        std::uint64_t serial;
        std::shared_ptr<TimerState> timer;

        bool operator>(const Appointment& other) const {
            return due != other.due ? due > other.due : serial > other.serial;
        }
    };

    void plan(const std::shared_ptr<TimerState>& timer);

    Duration now_{};
    Duration stepEnd_{};
    std::uint64_t startedCount_ = 0;
    std::vector<std::shared_ptr<TimerState>> timers_;
    std::priority_queue<Appointment, std::vector<Appointment>, std::greater<>> agenda_;
};

} // namespace vorbela
