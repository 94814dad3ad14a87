#pragma once

#include "platform/core/Time.h"

namespace vorbela {

/// The device's wall clock, which the player can set to anything. Timers do not follow it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Safe to call from any thread.
    virtual Duration sinceEpoch() const = 0;

    Timestamp now() const { return std::chrono::floor<std::chrono::seconds>(sinceEpoch()).count(); }
};

} // namespace vorbela
