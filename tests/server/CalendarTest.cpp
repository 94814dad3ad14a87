#include "server/Calendar.h"

#include <gtest/gtest.h>

namespace vorbela::server {
namespace {

using namespace std::chrono;

Calendar atUtc(year_month_day date, seconds time) {
    return Calendar((sys_days(date) + time).time_since_epoch().count());
}

TEST(Calendar, TurnsTheDayAtMidnightInItaly) {
    const Calendar before = atUtc(2026y / December / 31, 23h - 1s);
    const Calendar after = atUtc(2026y / December / 31, 23h);
    EXPECT_EQ(before.leftOfDay(), 1s);
    EXPECT_EQ(after.leftOfDay(), 24h);
    EXPECT_EQ(after.dayNumber(), before.dayNumber() + 1);
    EXPECT_EQ(after.dateLabel(0), "01/01/2027");
    EXPECT_EQ(after.dateLabel(10), "22/12/2026");
}

TEST(Calendar, HasAShortDayInMarchAndALongOneInOctober) {
    EXPECT_EQ(atUtc(2026y / March / 28, 23h).leftOfDay(), 23h);
    EXPECT_EQ(atUtc(2026y / October / 24, 22h).leftOfDay(), 25h);
}

TEST(Calendar, PutsTheShowOnAirFromSevenToEight) {
    const struct {
        seconds utc;
        bool onAir;
        seconds untilStart;
        seconds untilEnd;
    } cases[] = {{16h, false, 1h, 2h}, {17h, true, 24h, 1h}, {18h, false, 23h, 24h}};
    for (const auto& [utc, onAir, untilStart, untilEnd] : cases) {
        const Calendar calendar = atUtc(2026y / July / 1, utc);
        EXPECT_EQ(calendar.showOnAir(), onAir);
        EXPECT_EQ(calendar.untilShowStart(), untilStart);
        EXPECT_EQ(calendar.untilShowEnd(), untilEnd);
    }
}

} // namespace
} // namespace vorbela::server
