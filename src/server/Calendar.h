#pragma once

#include "platform/core/Time.h"

#include <string>

namespace vorbela::server {

/// The objective days and the daily show as seen at one moment. Both follow the clocks of Italy.
class Calendar {
public:
    explicit Calendar(Timestamp now);

    /// Days since the epoch.
    std::int64_t dayNumber() const { return today_.time_since_epoch().count(); }
    std::chrono::seconds leftOfDay() const { return until(0h); }
    /// Such as "31/12/2026".
    std::string dateLabel(int daysAgo) const;

    bool showOnAir() const { return untilShowEnd() < untilShowStart(); }
    /// During a show, until tomorrow's.
    std::chrono::seconds untilShowStart() const;
    std::chrono::seconds untilShowEnd() const;

private:
    /// Until the clocks next strike that hour.
    std::chrono::seconds until(std::chrono::hours hour) const;

    std::chrono::sys_seconds now_;
    std::chrono::sys_days today_;
};

} // namespace vorbela::server
