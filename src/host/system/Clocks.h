#pragma once

#include "platform/device/Clock.h"

#include <atomic>

namespace vorbela::host {

/// The machine's own wall clock.
class SystemClock final : public Clock {
public:
    Duration sinceEpoch() const override {
        return std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch());
    }
};

/// A wall clock that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Duration start) : time_(start) {}

    Duration sinceEpoch() const override { return time_; }
    void move(Duration span) { time_ = time_.load() + span; }

private:
    std::atomic<Duration> time_;
};

} // namespace vorbela::host
