/*
 * Moves the clock across midnights, absences and changes of summer time, and checks that the daily
 * records start again once for each change noticed. The table supplies a start time, a script and
 * the expected outcome to one shared test. Two further tests deal with the running check itself:
 * it must survive a restart from within the game, and it must not run twice.
 */
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/analytics/TAData.h"
#include "support/GameTest.h"

using namespace Palwick;

namespace {

struct DayChange {
    const char* name;
    const char* start;
    /// Driver commands.
    const char* script;
    // Counts the changes noticed and not the days gone by: a week away is 1.
    int newDays;
    const char* today;
};

class DayChangeTest : public Testing::GameTest, public testing::WithParamInterface<DayChange> {};

TEST_P(DayChangeTest, TheDailyRecordsAreResetOnceForEachChangeOfTheDate)
{
    // Central European time: the clocks go forward on the last Sunday of March and back on the
    // last Sunday of October at 3.
    Calendar::S().SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Must come before the first Play, so that the records are created on the starting date.
    Calendar::S().Set(*DateTime::Parse(GetParam().start));
    Play("home");
    // These two values are there to be lost: a new day sets them to 0, and the same day has to
    // keep them.
    DataManager::todayWinCount.Set(2);
    DataManager::S().AddDailyTaskNewProgress(DailyTaskNewConditionType::UseItem);
    int announced = 0;
    EventSystem::S().Register(eGameMessage::NewDayRefresh, this, [&] { ++announced; });

    Play(GetParam().script);

    const bool isSameDay = GetParam().newDays == 0;
    EXPECT_EQ(announced, GetParam().newDays);
    // The first start already counts as a day played, hence the 1.
    EXPECT_EQ(Player::play_days.Get(), 1 + GetParam().newDays);
    EXPECT_EQ(Preferences::GetString("QV_DAILYTASKDATE"), GetParam().today);
    EXPECT_EQ(DataManager::todayWinCount.Get(), isSameDay ? 2 : 0);
    EXPECT_EQ(Preferences::GetString("QV_DAILY_TASKNEW_4"), isSameDay ? "1,0" : "0,0");
}

// The two long days rule out counting 24 hours. On 29 March midnight comes after 23 hours, while
// on 25 October 23:58 is more than 24 hours after the start and still the same date. A clock set
// back counts as a change too, so the dates are compared for difference and not for order.
const DayChange kChanges[] = {
    {"MidnightWhileRunning", "2026-03-10 23:59:45", "wait 15", 1, "2026-03-11"},
    {"MidnightWhileAway", "2026-03-10 23:58", "background 180", 1, "2026-03-11"},
    {"LateButStillToday", "2026-03-10 00:00", "clock 2026-03-10 23:58\nwait 2", 0, "2026-03-10"},
    {"AWeekAway", "2026-03-10 12:00", "clock 2026-03-17 12:00\nwait 3", 1, "2026-03-17"},
    {"TheEndOfAMonth", "2026-04-30 23:59:45", "wait 15", 1, "2026-05-01"},
    {"TheEndOfAYear", "2026-12-31 23:59:45", "wait 15", 1, "2027-01-01"},
    {"ALeapDay", "2028-02-28 23:59:45", "wait 15\nclock 2028-03-01 00:01\nwait 2", 2, "2028-03-01"},
    {"TheClocksGoForward", "2026-03-29 01:59:45", "wait 15", 0, "2026-03-29"},
    {"ADayOfTwentyThreeHours", "2026-03-29 00:00", "clock 2026-03-30 00:00\nwait 2", 1, "2026-03-30"},
    {"ADayOfTwentyFiveHours", "2026-10-25 00:00", "clock 2026-10-25 23:58\nwait 2", 0, "2026-10-25"},
    {"TheClockSetBack", "2026-03-10 12:00", "clock 2026-03-08 12:00\nwait 3", 1, "2026-03-08"},
};

INSTANTIATE_TEST_SUITE_P(
    , DayChangeTest, testing::ValuesIn(kChanges), [](const auto& info) { return info.param.name; });

using RestartTest = Testing::GameTest;

TEST_F(RestartTest, MidnightIsStillNoticedAfterTheGameRestartsItself)
{
    Play("home");
    // This restart happens within the running game, so the midnight check has to be set up again
    // by the second start.
    EventSystem::S().Send(eUICommonMessage::RestartApp);
    Play("home\nclock 2026-03-11 00:00\nwait 2");
    EXPECT_EQ(Preferences::GetString("QV_DAILYTASKDATE"), "2026-03-11");
    EXPECT_EQ(Preferences::GetInt("QV_PLAYER_earned_coin"), 80) << "the starting coins are given once";
}

TEST_F(RestartTest, OnlyOneCheckRunsHoweverOftenTheDataIsRefreshed)
{
    Play("home\nwait 2");
    // A further refresh must replace or keep the running check and not add another.
    DataManager::S().RefreshData();
    DataManager::S().GetTAData().Users().Set("ab_info", "changed");
    const int uploads = CallCount("userSet");
    // Four ticks of 0.26 make a little over a second. 80 give about 83 seconds, too few for 120
    // checks, though two checks side by side would already have got there. Another 45 bring the
    // total to 130.
    const auto pass = [](int seconds) {
        for (int step = 0; step < seconds * 4; ++step)
            App().Tick(0.26f);
    };
    // The next upload is due after 120 checks.
    pass(80);
    EXPECT_EQ(CallCount("userSet"), uploads);
    pass(45);
    EXPECT_EQ(CallCount("userSet"), uploads + 1);
}

} // namespace
