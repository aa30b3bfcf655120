/*
 * Checks that the sign-in pop-up pays a day once and its doubling once, even if a skipped video, a
 * restart or midnight comes between. OpenAfter builds a past streak by moving the clock, and the
 * opened pop-up then leads to the day's box without a tap. Take closes a reward by the given
 * button.
 */
#include "player/DataManager.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;

namespace {

class SignInPopupTest : public Testing::RewardTest {
protected:
    /// Opens the pop-up for a player who signed in on so many days up to yesterday.
    void OpenAfter(int days)
    {
        Play("home");
        const DateTime now = Calendar::Now();
        // Goes from the oldest day to yesterday so that the streak grows unbroken. On 10 March, 3
        // days means the 7th, 8th and 9th.
        for (int back = days; back > 0; --back) {
            Calendar::S().Set({now.date.AddDays(-back), 12});
            SignIn::SevenDayCheckInToday();
        }
        Calendar::S().Set(now);
        // Read after those sign-ins but before the pop-up opens, so neither their coins nor a
        // missed payment can blur CoinsPaid.
        m_coinsBefore = DataManager::S().CoinNum();
        Play("popup 49");
    }

    void Take(const std::string& button)
    {
        Play("until CommonRewardPopup/" + button + "\nwait 1\ntap CommonRewardPopup/" + button);
        Driver().WaitUntil([] { return !Sees("CommonRewardPopup"); }, "the reward");
        Play("wait 0.5");
    }

    int CoinsPaid() const { return DataManager::S().CoinNum() - m_coinsBefore; }

    int m_coinsBefore = 0;
};

TEST_F(SignInPopupTest, ADeclinedDoublingIsOfferedAgainUntilAVideoHasPaidIt)
{
    OpenAfter(3);
    Take("ButtonUnWatchVideo");
    Play("tap ButtonWatchVideo");
    SkipVideo();
    EXPECT_EQ(CoinsPaid(), 50);

    Play("tap ButtonWatchVideo");
    Take("ButtonNormal");
    EXPECT_EQ(CoinsPaid(), 100);
    EXPECT_EQ(TextAt("Day4/Num0") + TextAt("Day4/Num1") + TextAt("Day3/Num0"), "+100+2+20");

    Play("tap SevenDayCheckInPopup/ButtonDone\nwait 1\npopup 49\nwait 2");
    EXPECT_FALSE(Sees("ButtonWatchVideo") || Sees("ButtonDone"));
    EXPECT_EQ(CoinsPaid(), 100);
}

TEST_F(SignInPopupTest, TheDoublingIsStoredWithItsPayment)
{
    OpenAfter(0);
    Play("until CommonRewardPopup/ButtonWatchVideo\nwait 1\ntap CommonRewardPopup/ButtonWatchVideo\nwait 6");
    // The restart proves something only while the doubled reward is still on show, not yet
    // confirmed.
    ASSERT_TRUE(Sees("CommonRewardPopup"));
    KillAndRestart();
    Play("home\npopup 49\nwait 2");
    EXPECT_EQ(CoinsPaid(), 40);
    EXPECT_FALSE(Sees("ButtonWatchVideo"));
}

TEST_F(SignInPopupTest, ADoublingAfterMidnightBelongsToTheDayThatOfferedIt)
{
    OpenAfter(2);
    Play("until CommonRewardPopup/ButtonWatchVideo\nclock 2026-03-11 00:00\nwait 4");
    Play("tap CommonRewardPopup/ButtonWatchVideo");
    Take("ButtonNormal");
    Take("ButtonUnWatchVideo");
    // Day 3 pays its 20 twice although the video ran after midnight, and the new day's box adds
    // the 50 of day 4.
    EXPECT_EQ(CoinsPaid(), 2 * 20 + 50);
    EXPECT_TRUE(SignIn::SevenDayCheckIsDouble(3));
    EXPECT_FALSE(SignIn::SevenDayCheckIsDouble(4));
}

TEST_F(SignInPopupTest, MidnightDuringTheWaitOpensOneBox)
{
    OpenAfter(0);
    Play("clock 2026-03-11 00:00");
    Take("ButtonUnWatchVideo");
    Play("wait 4");
    EXPECT_EQ(SignIn::GetSevenDayCheckInDays(), 1);
    EXPECT_EQ(CoinsPaid(), 20);
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(SignInPopupTest, MidnightDuringTheWaitMayBreakTheStreakAndThenTheFirstBoxPays)
{
    OpenAfter(3);
    Play("clock 2026-03-11 00:00");
    Take("ButtonUnWatchVideo");
    // A day is recorded only when its box opens, so the 10th passed without a sign-in. On the 11th
    // the count restarts at day 1, which pays 20 and not the 50 of day 4.
    EXPECT_EQ(CoinsPaid(), 20);
    EXPECT_TRUE(Sees("Day1/Tick") && Sees("Day2/OutBox") && Sees("Day4/OutBox"));
}

} // namespace
