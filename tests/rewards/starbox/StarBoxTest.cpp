/*
 * Checks the star box from the sharing of its prizes to their landing on the counters. Three stars
 * buy a box, and opening it takes them and fills the AwardGameData of DataManager, which the tests
 * read to learn what the box held. Claim plays the popup through to its close, while IsOpening
 * tells whether it is still up. Double taps and the back key must not open a second box or lose a
 * prize.
 */
#include "engine/ui/Views.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "rewards/starbox/SnapStarBoxItem.h"
#include "rewards/starbox/StarBoxOpening.h"
#include "rewards/starbox/StarBoxRewardItem.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

TEST(StarBoxRewardItemTest, CoinsAreSharedAmongTheSlotsThatToolsLeave)
{
    using enum StarBoxRewardType;
    using Items = std::vector<StarBoxRewardItem>;
    const auto of = [](int coin, int brush, int hint, int background) {
        AwardGameData award;
        std::tie(award.coin, award.brush, award.hint, award.backgroundIndex) = std::tie(coin, brush, hint, background);
        return StarBoxRewardItem::Of(award);
    };
    // Without tools the coins get three slots. Each takes the whole part of 17 / 3 = 5, and the
    // last also takes the rest: 17 - 5 - 5 = 7.
    EXPECT_EQ(of(17, 0, 0, -1), (Items{{Coin, 5}, {Coin, 5}, {Coin, 7}}));
    // Index 0 is a real background and -1 is none. The background gets a fourth slot and takes
    // none from the coins.
    EXPECT_EQ(of(22, 0, 0, 0), (Items{{Coin, 7}, {Coin, 7}, {Coin, 8}, {Background, 1}}));
    // Each kind of tool takes one slot whatever its number, so 21 coins fall into two slots as 10
    // and 11.
    EXPECT_EQ(of(21, 0, 2, -1), (Items{{Hint, 2}, {Coin, 10}, {Coin, 11}}));
    EXPECT_EQ(of(21, 1, 2, -1), (Items{{Brush, 1}, {Hint, 2}, {Coin, 21}}));
}

class StarBoxTest : public Testing::RewardTest {
protected:
    static bool IsOpening()
    {
        const Ref<Popup> popup = UIManager::S().GetPopup(eUIPopupClassName::StarBoxReward);
        // The popup may not exist at all, which counts as not opening.
        return popup && popup->IsOpen();
    }

    void Claim()
    {
        Play("until StarBoxRewardPopup/ButtonClaim \n wait 0.4");
        TapTwice("StarBoxRewardPopup/ButtonClaim");
        Driver().WaitUntil([] { return !IsOpening(); }, "the prizes to land");
    }
};

TEST_F(StarBoxTest, ABoxThatIsNotFullLeadsToAPicture)
{
    StartWith({{"QV_STARNEW", 2}});
    Play("tap BtnStarBox \n wait 0.4");
    EXPECT_EQ(TextAt("TextStars"), "2/3");
    TapTwice("ButtonOk");
    Play("until GameScreen/ButtonBack");
    // The picture that the button opens is one whose reward is still to be earned.
    EXPECT_FALSE(GameManager::S().ActiveLevelInfo()->gotReward);
    EXPECT_EQ(Coins(), 80);
}

TEST_F(StarBoxTest, ToolsAndCoinsLandOnTheirCounters)
{
    Play("home");
    DataManager& data = DataManager::S();
    data.SetHistoryGameData();
    data.ClearAwardGameData();
    // A reference, so the prizes set below are those that the popup presents. They must follow the
    // clearing, which would wipe them.
    AwardGameData& award = data.GetAwardGameData();
    award.coin = 19;
    award.brush = 1;
    award.hint = 2;
    PresentStarBox({});
    Claim();
    // 80 + 19 coins, 1 + 1 brushes and 2 + 2 hints.
    EXPECT_EQ(TextAt("TopCoin"), "99");
    EXPECT_EQ(TextAt("TopBrush"), "2");
    EXPECT_EQ(TextAt("TopHint"), "4");
}

TEST_F(StarBoxTest, ADoubleTapAndTheBackKeyAtAnyMomentOpenOneBox)
{
    constexpr float kClaimTime = 2.5f;
    // Enough for all eight rounds, which use 24 stars and leave 6.
    int stars = 30;
    StartWith({{"QV_STARNEW", stars}});
    for (const float moment : {0.0f, 0.4f, 1.0f, 1.6f, 2.4f, 2.7f, 3.6f, 4.7f}) {
        SCOPED_TRACE(moment);
        const int before = Coins();
        TapTwice("BtnStarBox");
        Driver().Wait(std::min(moment, kClaimTime));
        // Later moments are counted from the tap on the claim: 2.7 waits 2.5, taps, and waits
        // another 0.2.
        if (moment > kClaimTime) Play(fmt::format("tap ButtonClaim \n wait {}", moment - kClaimTime));
        Play("back \n wait 0.3");
        Driver().WaitUntil([] { return !IsOpening(); }, "the prizes to land");
        UIManager::S().ClosePopup(eUIPopupClassName::Pause, true);
        Play("home \n wait 0.3");

        EXPECT_EQ(Stored("QV_STARNEW"), stars -= 3);
        // The contents are not fixed by the test, so the coins are compared with what this box
        // awarded.
        EXPECT_EQ(Coins(), before + DataManager::S().GetAwardGameData().coin);
        EXPECT_EQ(TextAt("LibraryScreen/TopCoinItem"), std::to_string(Coins()));
        EXPECT_EQ(TextAt("BtnStarBox/Text"), fmt::format("{}/3", stars));
    }
}

TEST_F(StarBoxTest, TheShortcutOpensABoxButOnlyAtHome)
{
    StartWith({{"QV_STARNEW", 7}});
    const View item = Make<SnapStarBoxItem>().Width(100).Pin(Anchor::TopLeft);
    auto& shortcut = item.BuildIn(UIManager::S().GetNode()).Get<SnapStarBoxItem>();
    Play("wait 0.1");
    TapTwice("SnapStarBoxItem");
    EXPECT_TRUE(Sees("SnapStarBoxItem/CloneBox"));
    Claim();
    EXPECT_EQ(TextAt("TopCoin"), std::to_string(Coins()));
    EXPECT_EQ(TextAt("SnapStarBoxItem/Text"), "4/3");
    EXPECT_FALSE(Sees("SnapStarBoxItem/CloneBox"));

    Play("wait 0.5 \n open plain");
    // Called directly, since the question is whether the method itself refuses. The 4 stars would
    // pay for a box.
    shortcut.OpenStarBox();
    EXPECT_EQ(Stored("QV_STARNEW"), 4);
}

} // namespace
} // namespace Palwick
