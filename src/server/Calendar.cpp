/*
 * Converts between UTC and Italian local time. The constructor fixes the moment and its local day,
 * and the waits and date labels are reckoned from those two.
 */
#include "server/Calendar.h"

#include <fmt/core.h>

namespace vorbela::server {
namespace {

using namespace std::chrono;

constexpr auto SHOW_START = 19h;
constexpr auto SHOW_END = 20h;
constexpr auto WINTER_OFFSET = 1h;
constexpr auto SUMMER_OFFSET = 2h;

/// How far Italy is ahead of UTC.
hours offsetAt(sys_seconds time) {
    const year thisYear = year_month_day(floor<days>(time)).year();
    const auto changeIn = [thisYear](month when) { return sys_days(thisYear / when / Sunday[last]) + 1h; };
    return time >= changeIn(March) && time < changeIn(October) ? SUMMER_OFFSET : WINTER_OFFSET;
}

sys_seconds momentOf(sys_days date, hours hour) {
    // The offset depends on the UTC time being sought, so winter time gives a first guess: 19:00
    // in July is tried as 18:00 UTC, found to be summer, and becomes 17:00 UTC.
    return date + hour - offsetAt(date + hour - WINTER_OFFSET);
}

} // namespace

Calendar::Calendar(Timestamp now) : now_(seconds(now)), today_(floor<days>(now_ + offsetAt(now_))) {}

std::string Calendar::dateLabel(int daysAgo) const {
    const year_month_day date(today_ - days(daysAgo));
    return fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}

seconds Calendar::untilShowStart() const {
    return until(SHOW_START);
}

seconds Calendar::untilShowEnd() const {
    return until(SHOW_END);
}

seconds Calendar::until(hours hour) const {
    const sys_seconds moment = momentOf(today_, hour);
    // An hour striking at this very second counts as past, so the wait is never zero. Tomorrow's
    // moment is worked out afresh because a day can last 23 or 25 hours.
    return (moment > now_ ? moment : momentOf(today_ + days(1), hour)) - now_;
}

} // namespace vorbela::server
