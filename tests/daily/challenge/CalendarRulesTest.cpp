/*
 * Checks the date and point arithmetic behind the challenge calendar, its trophy bar and its list
 * of months.
 */
#include "daily/challenge/CalendarRules.h"

#include <gtest/gtest.h>

namespace Palwick {
namespace {

using namespace CalendarRules;

TEST(CalendarRules, WeeksStartOnSundayAndALongMonthReachesTheSixthRow)
{
    EXPECT_EQ(DateOfCell({2026, 2, 9}, 0), (Date{2026, 2, 1}));
    EXPECT_FALSE(DateOfCell({2026, 2, 9}, 28));
    EXPECT_FALSE(DateOfCell({2026, 8, 1}, 5));
    // 1 August 2026 is a Saturday and takes cell 6, so the 31st lands on 6 + 30 = 36, in the sixth
    // row.
    EXPECT_EQ(CellOfDate({2026, 8, 1}, {2026, 8, 31}), 36);
    EXPECT_FALSE(CellOfDate({2026, 8, 1}, {2027, 8, 1}));
}

TEST(CalendarRules, EachTrophyIsAQuarterOfTheBar)
{
    // With 30 days the last quarter runs from 60 to 90, so 75 is halfway, and further points leave
    // the bar at 1.
    const std::pair<int, float> cases[] = {{0, 0}, {20, 0.25f}, {40, 0.5f}, {60, 0.75f}, {75, 0.875f}, {120, 1}};
    for (const auto& [points, progress] : cases)
        EXPECT_NEAR(TrophyProgress(points, 30), progress, 1e-5) << points;
    EXPECT_LT(TrophyProgress(18, 28), 0.25f);
}

TEST(CalendarRules, TheRoomListsOnlyMonthsWithAChallenge)
{
    EXPECT_EQ(MonthsOfYear(2026, {2026, 11, 20}, {2027, 2, 1}), (std::vector{12, 11}));
    EXPECT_EQ(MonthsOfYear(2027, {2026, 11, 20}, {2027, 2, 1}), (std::vector{2, 1}));
}

} // namespace
} // namespace Palwick
