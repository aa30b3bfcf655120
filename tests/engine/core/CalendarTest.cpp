/*
 * Checks how dates are read, counted and printed, and that the calendar follows the engine's ticks
 * through a change to summer time.
 */
#include "engine/core/Calendar.h"

#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

using CalendarTest = EngineTest;

TEST(Date, OnlyDaysThatExistAreRead)
{
    EXPECT_EQ(Date::Parse("2028-02-29"), (Date{2028, 2, 29}));
    for (const char* text : {"2027-02-29", "2027-13-01", "2027-01-00", "0000-01-01", "2027-1-01", "2027-01-01 ", ""})
        EXPECT_FALSE(Date::Parse(text)) << text;
    EXPECT_EQ(DateTime::Parse("2027-01-01 23:59").value().Text(), "2027-01-01 23:59:00");
    EXPECT_FALSE(DateTime::Parse("2027-01-01 24:00"));
}

TEST(Date, CountsAcrossMonthsAndYears)
{
    const Date date{2027, 12, 31};
    EXPECT_EQ(date.AddMonths(2).Text(), "2028-02-29");
    EXPECT_EQ(date.AddMonths(-13).Text(), "2026-11-30");
    // 2028 is a leap year, so 366 days lead to its own last day.
    EXPECT_EQ(date.AddDays(366).DayOfYear(), 366);
    EXPECT_EQ(date.DayOfWeek(), 5);
    EXPECT_EQ(DateTime{date}.AddSeconds(-1).Text(), "2027-12-30 23:59:59");
}

TEST_F(CalendarTest, FollowsTheTicksThroughDaylightSaving)
{
    Calendar::S().SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // One second before the clocks skip from 02:00 to 03:00. The tick then has to pass while the
    // game is paused.
    Calendar::S().Set({{2027, 3, 28}, 1, 59, 59});
    EXPECT_EQ(Calendar::ToUtc(Calendar::UnixNow()).Text(), "2027-03-28 00:59:59");
    App().SetPaused(true);
    RunFor(1);
    EXPECT_EQ(Calendar::Now().Text(), "2027-03-28 03:00:00");
    // Times beyond the calendar end at its last year, and what is no number at its first.
    EXPECT_EQ(Calendar::ToLocal(1e300).date.year, 9999);
    EXPECT_EQ(Calendar::ToLocal(NAN).date.year, 1);
}

} // namespace
