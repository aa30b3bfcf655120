#include "player/DataManager.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

class DailyLife : public Testing::GameTest {
protected:
    DailyLife() { m_start = "2026-12-16 12:00"; }

    void ClosePopups()
    {
        while (UIManager::S().CloseLastActivePopup())
            RunFor(0.3f);
    }
};

TEST_F(DailyLife, FortyDaysOfSigningInPayEachBoxOnce)
{
    constexpr int kCoins[] = {20, 0, 20, 50, 0, 20, 50};
    Play("home");
    int streak = 0;
    for (int day = 0; day < 40; ++day) {
        if (day == 10 || day == 25) {
            streak = 0;
            continue;
        }
        Play("clock " + Date{2026, 12, 16}.AddDays(day).Text() + " 12:00\nwait 0.3");
        ClosePopups();
        const int before = DataManager::S().CoinNum();
        Play("popup 49\nwait 3");
        ClosePopups();
        Play("popup 49\nwait 1");
        ClosePopups();
        ASSERT_EQ(DataManager::S().CoinNum() - before, kCoins[streak % 7]) << day;
        ASSERT_EQ(SignIn::GetSevenDayCheckInDays(), streak++ % 7 + 1) << day;
    }
}

TEST_F(DailyLife, OpeningTodaysPictureEarnsACrownAndInputComesBack)
{
    Play("home\ntap ButtonChallenge\nwait 1\ntap ButtonStartPlay\nuntil ChallengeNewGetCrownPopup\nwait 0.5");
    Play("tap ButtonOk\nwait 1\ntap GameScreen/ButtonBack\nwait 7");
    EXPECT_EQ(DataManager::S().GetChallengeNewDayState(Calendar::Today()), ChallengeState::Opened);
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    EXPECT_TRUE(Sees("ChallengeNewTipPopup"));
    EXPECT_EQ(TextAt("ButtonStartPlay"), "Continue");
}

} // namespace
} // namespace Palwick
