/*
 * Plays forty days of the game through its own screens and compares coins, points, streaks and
 * trophies with a separate count kept by the test. The functions of the day's number decide what
 * the player does, and `LiveThrough` turns that into starts, a daily picture, a sign-in and
 * claimed goals. `m_streak` and `m_points` carry the expected state from day to day, so the days
 * must run in order and a skipped one must reset the streak.
 */
#include "content/catalogue/LevelManager.h"
#include "drive/WayHome.h"
#include "player/DataManager.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

// Day 39 is 24 January 2027, so the run crosses a month and a year.
constexpr Date kFirstDay{2026, 12, 16};
constexpr int kDays = 40;
// Indexed by the streak modulo 7; 0 marks a sign-in that pays no coins.
constexpr int kStreakCoins[] = {20, 0, 20, 50, 0, 20, 50};

/// A player's habits, by the number of the day.
bool StaysAway(int day)
{
    return day == 10 || day == 25 || day == 26;
}

bool IsUpAtMidnightBefore(int day)
{
    // The session of the day before runs on into these days, so neither day 0 nor a day after one
    // stayed away fits here. Day 16 is 1 January, which makes that midnight the turn of the year.
    return day == 5 || day == 16 || day == 34;
}

bool OnlyPeeks(int day)
{
    return day % 9 == 3;
}

bool ReachesAllGoals(int day)
{
    return day % 8 == 1;
}

/// Keeps its own books of what the player has earned, and holds the game to them.
class DailyLife : public Testing::RewardTest {
protected:
    using Condition = DailyTaskNewConditionType;

    DailyLife() { m_start = kFirstDay.Text() + " 12:00"; }

    static DataManager& Data() { return DataManager::S(); }

    void StartOn(const Date& date)
    {
        // Set before `Restart`, so that the new run begins at noon of this date.
        m_start = date.Text() + " 12:00";
        Restart();
        Play("home\nwait 1");
    }

    // `before` is the number of coins from before the sign-in paid out.
    void AwaitSignIn(int before)
    {
        Play("until CommonRewardPopup");
        EXPECT_EQ(Data().CoinNum() - before, kStreakCoins[m_streak % 7]);
        // The streak goes up only here, after its coins were looked up. On the eighth day in a row
        // it is 7, which gives 20 coins and day 1 again.
        EXPECT_EQ(SignIn::GetSevenDayCheckInDays(), m_streak++ % 7 + 1);
        EXPECT_FALSE(Sees("DailyTaskPopup"));
        for (int popup = 0; popup < 2; ++popup) {
            UIManager::S().CloseLastActivePopup();
            Play("wait 0.4");
        }
    }

    /// Opens a day's picture from the calendar and, unless the state wanted is only that, finishes it.
    void PlayChallenge(const Date& date, int state)
    {
        Play(fmt::format("tap ButtonChallenge\nwait 0.6\ntap Calendar/{}\ntap ButtonStartPlay", date.day));
        Play("until ChallengeNewGetCrownPopup\nwait 0.3\ntap ButtonOk\nwait 0.3");
        if (state != ChallengeState::Opened) {
            // The crown pop-up comes a second time partway through the picture and has to be
            // closed before the rest can be painted.
            while (!Sees("ChallengeNewGetCrownPopup"))
                Play("paint 1\nwait 0.1");
            Play("wait 0.3\ntap ButtonOk\nwait 0.3\npaint all");
        }
        Drive::FindWayHome(Driver());
        EXPECT_TRUE(Sees(fmt::format("Calendar/{}/Crown{}", date.day, state)));
        // A picture finished on its day earns 5 points, otherwise the state's own number is the
        // points. From 1 to 9 January eight are finished and one is only opened: 8 × 5 + 1 = 41,
        // enough for the second trophy.
        m_points[date.month] += state == ChallengeState::CompletedOnItsDay ? 5 : state;
    }

    void Claim(int goal, int coins)
    {
        const int before = Data().CoinNum();
        const std::string row = fmt::format("Goal{}", goal);
        Play("wait 0.4\ntap " + row + "/ButtonAward\nwait 0.4\ntap ButtonOk\nwait 0.4");
        // A claim may also raise the player's level, and that pop-up has to go before the row is
        // looked at. It must not add coins, or the sum below is off.
        if (Sees("LevelUpPopup")) Play("wait 3\ntap LevelUpPopup/ButtonDone");
        Play("until " + row + "/ImageComplete");
        EXPECT_EQ(Data().CoinNum() - before, coins);
    }

    // Goal 3 has to be claimed already, as `LiveThrough` does, so that all four are done when the
    // box is tapped.
    void ClaimTheRestAndTheBox()
    {
        Claim(1, 10);
        Claim(2, 10);
        Claim(4, 50);
        const int before = Data().CoinNum();
        Play("tap ButtonBox\nuntil CommonRewardPopup");
        EXPECT_EQ(Data().CoinNum() - before, 20);
    }

    void LiveThrough(int day)
    {
        const Date date = kFirstDay.AddDays(day);
        if (IsUpAtMidnightBefore(day)) {
            // The sign-in comes within this running session as midnight passes, with no new start.
            Play("clock " + date.AddDays(-1).Text() + " 23:59:58\npopup 49");
            AwaitSignIn(Data().CoinNum());
            Drive::FindWayHome(Driver());
        } else if (day > 0) {
            StartOn(date);
            EXPECT_FALSE(Sees("SevenDayCheckInPopup") || Sees("DailyTaskPopup"));
        }
        // What was done yesterday must not count toward today's goals.
        EXPECT_EQ(Data().GetTaskNewFinishedCount(), 0);

        if (ReachesAllGoals(day)) {
            for (const Condition condition :
                {Condition::EnterLibrary, Condition::EnterLibrary, Condition::WatchVideo, Condition::UseItem})
                Data().AddDailyTaskNewProgress(condition);
        }
        PlayChallenge(date, OnlyPeeks(day) ? ChallengeState::Opened : ChallengeState::CompletedOnItsDay);
        // Day 10 was stayed away from, so its picture is finished a day late and gets the lesser
        // crown. Both dates are in December, which matters because the calendar is tapped by day
        // number alone.
        if (day == 11) PlayChallenge(date.AddDays(-1), ChallengeState::Completed);

        const int unsignedCoins = Data().CoinNum();
        // The day's second start brings the sign-in, and then the goals.
        StartOn(date);
        // A run that began yesterday was none of today's.
        if (IsUpAtMidnightBefore(day)) StartOn(date);
        // After a midnight session the sign-in is already paid, and waiting for another would
        // never end well.
        if (!IsUpAtMidnightBefore(day)) AwaitSignIn(unsignedCoins);
        Play("until DailyTaskPopup");
        Claim(3, 10);
        if (ReachesAllGoals(day)) ClaimTheRestAndTheBox();

        const int coins = Data().CoinNum();
        // One more start on the same day must bring no pop-up and no coins, which shows that each
        // reward is paid once.
        StartOn(date);
        EXPECT_FALSE(Sees("SevenDayCheckInPopup") || Sees("DailyTaskPopup"));
        EXPECT_EQ(Data().CoinNum(), coins);
    }

    int m_streak = 0;
    // Keyed by month without the year, which is enough while the run is shorter than a year.
    std::map<int, int> m_points;
};

TEST_F(DailyLife, FortyDaysOfCrownsGoalsAndSignInsPayEachRewardOnce)
{
    Play("home");
    for (int picture = 0; picture < 2; ++picture) {
        LevelManager::S().LevelComplete(LevelManager::S().AllLevelInfos().at(picture)->ConfigId());
        DataManager::totalWinCount.Add();
    }
    std::vector<std::string> trophies;
    // Stops after the first day that fails, since the expected counts of later days build on it.
    for (int day = 0; day < kDays && !HasFailure(); ++day) {
        const Date date = kFirstDay.AddDays(day);
        SCOPED_TRACE(date.Text());
        if (StaysAway(day)) {
            m_streak = 0;
            continue;
        }
        // Read for the month of `date`, so January starts again without a trophy, and only a day
        // that changes the tier is listed.
        const int tierBefore = Data().GetChallengeNewTrophyInfo(date.year, date.month).tier;
        LiveThrough(day);
        EXPECT_EQ(Data().GetChallengeNewPoint(date.year, date.month), m_points[date.month]);
        const int tier = Data().GetChallengeNewTrophyInfo(date.year, date.month).tier;
        if (tier != tierBefore) trophies.push_back(fmt::format("{}: {}", date.Text(), tier));
    }
    // At 20, 41, 62 and 93 points.
    EXPECT_THAT(trophies,
        testing::ElementsAre("2026-12-20: 1", "2026-12-24: 2", "2026-12-30: 3", "2027-01-04: 1", "2027-01-09: 2",
            "2027-01-16: 3", "2027-01-23: 4"));
}

} // namespace
} // namespace Palwick
