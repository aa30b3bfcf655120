/*
 * Checks the popups that present rewards, above all that a reward is paid once however the popup
 * is closed. Give pays first and then opens the popup, which counts up from the old balance and
 * can double the reward for a video. ExpectClosed waits for the close and compares the counters
 * with the stored balance. The player starts with 80 coins, 2 hints and 1 brush, and the expected
 * numbers build on these.
 */
#include "player/DataManager.h"
#include "rewards/popups/CommonRewardPopup.h"
#include "rewards/popups/LevelUpPopup.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using enum ConstData::eCurrencyId;

// A placement with which the popup offers its video, in contrast to kNoVideo.
constexpr int kSignInVideo = 47;

class RewardPopupsTest : public Testing::RewardTest {
protected:
    /// Pays 20 coins and a hint, and presents them.
    void Give(int placement)
    {
        // Paid before the popup opens, so closing it early cannot cost the player anything.
        DataManager::S().AddCurrency(Coin, 20, false);
        DataManager::S().AddCurrency(Hint, 1, false);
        // Emptied for each popup, since a test may give more than once and ExpectClosed wants
        // exactly one close.
        m_closes.clear();
        UIManager::S().ShowPopup(eUIPopupClassName::CommonReward,
            {std::vector{Coin, Hint}, std::vector{20, 1}, placement, Vec2(1, 2)},
            {this, [this](bool cancelled, const Args&) { m_closes.push_back(cancelled); }});
    }

    void ExpectClosed(bool cancelled)
    {
        Driver().WaitUntil([this] { return !m_closes.empty(); }, "the close");
        EXPECT_EQ(TextAt("TopCoin"), std::to_string(Coins()));
        EXPECT_EQ(TextAt("TopHint"), std::to_string(Stored("QV_HINT")));
        // Leaves time for a second close, which the next check would catch.
        Play("wait 1");
        EXPECT_THAT(m_closes, testing::ElementsAre(cancelled));
        EXPECT_EQ(TextAt("LibraryScreen/TopCoinItem"), std::to_string(Coins()));
    }

    /// Whether each was a cancel.
    std::vector<bool> m_closes;
};

TEST_F(RewardPopupsTest, RewardsAreCountedUpFromWhatThePlayerHad)
{
    Play("home");
    Give(CommonRewardPopup::kNoVideo);
    Play("wait 2.2");
    // The balance is already 100 coins and 3 hints; the counters hold the old values until the
    // rewards land.
    EXPECT_EQ(TextAt("TopCoin"), "80");
    EXPECT_EQ(TextAt("TopHint"), "2");
    EXPECT_EQ(At("Award0").LocalPosition(), Vec2(-135, -50));
    EXPECT_FALSE(Sees("ButtonWatchVideo"));
    TapTwice("ButtonNormal");
    // The plain button counts as a cancel; the close is not one after a watched video.
    ExpectClosed(true);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RewardPopupsTest, OnlyAWatchedVideoDoublesThem)
{
    Play("home \n wait 3");
    Give(kSignInVideo);
    Play("wait 2.2 \n tap ButtonWatchVideo");
    SkipVideo();
    Play("tap ButtonNormal");
    ExpectClosed(true);
    EXPECT_EQ(Coins(), 100);

    Give(kSignInVideo);
    Play("wait 2.2");
    TapTwice("ButtonWatchVideo");
    Play("until ButtonNormal \n wait 0.5");
    EXPECT_EQ(TextAt("Award0"), "+40");
    Play("tap ButtonNormal");
    ExpectClosed(false);
    // The second gift brings 100 + 20, and the video another 20. The hints go from 2 to 3, 4 and 5
    // in the same way.
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(Stored("QV_HINT"), 5);
}

TEST_F(RewardPopupsTest, ThePlainButtonComesBackWhenTheVideoCannotStart)
{
    Play("home \n wait 3");
    Give(kSignInVideo);
    Play("wait 2.2");
    // So many videos for one day that the next is refused with a CommonPopup.
    DataManager::todayWatchVideoCount.Set(100'000);
    Play("tap ButtonWatchVideo \n until CommonPopup 1 \n back \n wait 0.5 \n tap ButtonNormal");
    ExpectClosed(true);
}

TEST_F(RewardPopupsTest, TheBackKeyAtAnyMomentKeepsTheRewardsAndClosesOnce)
{
    Play("home");
    int coins = Coins();
    for (const float moment : {0.0f, 0.5f, 1.1f, 1.6f, 2.3f, 2.9f, 3.3f}) {
        SCOPED_TRACE(moment);
        Give(CommonRewardPopup::kNoVideo);
        Driver().Wait(std::min(moment, 2.0f));
        // Moments after 2 seconds fall behind the tap on ButtonNormal: 2.3 waits 2, taps, and
        // waits another 0.3 before the back key.
        if (moment > 2) Play(fmt::format("tap ButtonNormal \n wait {}", moment - 2));
        Play("back \n wait 1.5");
        // If the reward popup has gone by then, the back key may have opened the pause popup
        // instead.
        UIManager::S().ClosePopup(eUIPopupClassName::Pause, true);
        Play("home \n wait 0.3");
        EXPECT_EQ(m_closes.size(), 1);
        // The macro evaluates its arguments once, so the expected sum grows by 20 a round.
        EXPECT_EQ(Coins(), coins += 20);
        EXPECT_EQ(TextAt("LibraryScreen/TopCoinItem"), std::to_string(coins));
    }
}

TEST_F(RewardPopupsTest, TheUpdateBonusIsPaidOnceHoweverItIsClosed)
{
    Play("home");
    int coins = Coins();
    // The empty name stands for the back key.
    for (const std::string button : {"ButtonClaim", "ButtonClose", ""}) {
        Play("popup 19");
        button.empty() ? Driver().Back() : TapTwice("UpdateBonusPopup/" + button);
        Play("wait 2.5");
        EXPECT_EQ(Coins(), coins += 75) << button;
        EXPECT_EQ(TextAt("LibraryScreen/TopCoinItem"), std::to_string(coins));
    }

    Play("popup 19");
    Restart();
    // Nothing was tapped before the quit, so the bonus must not depend on how the popup is closed.
    EXPECT_EQ(Coins(), coins + 75);
}

TEST_F(RewardPopupsTest, EveryFifthLevelShowsTheBrushThatItPaid)
{
    // This win leads from level 4 to level 5, and the brush joins the one that the player had.
    StartWith({{"QV_EXPNEW", 27}});
    Win("plain");
    EXPECT_EQ(TextAt("TextLastLevel"), "Level 4");
    EXPECT_TRUE(Sees("RewardBrush"));
    EXPECT_FALSE(Sees("RewardHint"));
    EXPECT_EQ(Stored("QV_BRUSH"), 2);
    EXPECT_EQ(LevelUpPopup::RewardKind(6), 0);
}

} // namespace
} // namespace Palwick
