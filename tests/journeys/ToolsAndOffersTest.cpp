/*
 * Plays through the hints, the brush and the offers of videos, coins and ad breaks that surround a
 * picture, and checks what the player holds afterwards. Most tests open a picture, tap a tool or
 * an offer, wait with WatchVideo or AwaitBrush, and compare the currencies with the progress saved
 * for the picture. Settings for ads are changed on the way to show what happens when no video can
 * come. The ToolRules tests call the rules for batch size and ad breaks directly, without a
 * running game.
 */
#include "content/level/LevelInfo.h"
#include "engine/anim/Animator.h"
#include "play/controller/GameManager.h"
#include "play/offers/AdBreak.h"
#include "play/tools/Brush.h"
#include "play/tools/BrushRules.h"
#include "play/tools/ToolLooks.h"
#include "player/DataManager.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using ConstData::eCurrencyId;

class ToolsAndOffers : public Testing::GameTest {
protected:
    static int Held(eCurrencyId currency) { return DataManager::S().GetCurrencyCount(currency); }
    // A reference to the live data of the open picture, so writing to it changes the game. A
    // picture has to be active.
    static LevelSaveData& Progress() { return GameManager::S().ActiveLevelInfo()->SaveData(); }

    void OpenPicture() { Play("home\nopen program"); }

    // The tap that starts the video is left to the caller, because the videos here begin from many
    // different buttons.
    void WatchVideo()
    {
        Play("until AdPlaceholder 3");
        ASSERT_TRUE(RunUntil([] { return !Sees("AdPlaceholder"); }));
        RunFor(0.6f);
    }

    // The brush must already be at work when this is called; otherwise the first check fails
    // instead of taking an idle brush for a finished one.
    void AwaitBrush()
    {
        ASSERT_TRUE(GameManager::S().isAutoColoring);
        ASSERT_TRUE(RunUntil([] { return !GameManager::S().isAutoColoring; }, 8));
    }
};

TEST_F(ToolsAndOffers, TwoHintsAreSpentAndAVideoEarnsTheThird)
{
    OpenPicture();
    // No colour is selected yet, so the tap only brings a tip and costs no hint.
    Play("tap ButtonHint\nwait 0.5");
    EXPECT_TRUE(Sees("SelectColorTips"));
    EXPECT_EQ(Held(eCurrencyId::Hint), 2);

    // Painting selects a colour, so the next two taps spend the two hints. The third finds none
    // left and opens the offer of a video.
    Play("paint 1\ntap ButtonHint\nwait 1\ntap ButtonHint\nwait 1\ntap ButtonHint\nwait 0.5");
    EXPECT_EQ(Progress().useHintCount, 2);
    EXPECT_TRUE(Sees("ButtonHint/ImageAddTool"));

    // Closing the video early earns nothing, but the offer must stay open and usable, as it is
    // tapped again below.
    Play("tap ADHintPopup/ButtonClaim\nuntil AdPlaceholder 3\ntap AdPlaceholder/ButtonClose\nwait 1");
    EXPECT_EQ(Held(eCurrencyId::Hint), 0);
    EXPECT_FALSE(UIManager::S().IsInputBlocked());

    Play("tap ADHintPopup/ButtonClaim");
    WatchVideo();
    RunFor(2.5f);
    EXPECT_FALSE(Sees("ADHintPopup"));
    EXPECT_EQ(Held(eCurrencyId::Hint), 1);
    EXPECT_EQ(TextAt("ButtonHint/TextToolCount"), "1");
}

TEST_F(ToolsAndOffers, TheBrushWorksTwiceAndIsThenRefused)
{
    OpenPicture();
    Play("tap ButtonBrush");
    AwaitBrush();
    EXPECT_EQ(Progress().coloredRegions.Count(), 20);
    EXPECT_EQ(Held(eCurrencyId::Brush), 0);

    // No brush is left, so the video pays for this use and colouring starts straight after it. The
    // held count never shows the gain.
    Play("tap ButtonBrush");
    WatchVideo();
    AwaitBrush();
    EXPECT_EQ(Progress().coloredRegions.Count(), 40);

    // Five brushes in hand rule out a lack of them as the reason for the refusal: the limit of two
    // uses belongs to the picture.
    DataManager::S().AddCurrency(eCurrencyId::Brush, 5, false);
    Play("tap ButtonBrush\nwait 1");
    EXPECT_TRUE(Sees("AutoColoringFaildTips"));
    EXPECT_EQ(Held(eCurrencyId::Brush), 5);
    EXPECT_EQ(Progress().coloredRegions.Count(), 40);
}

TEST_F(ToolsAndOffers, ABrushWithNothingToFillGivesInputBack)
{
    OpenPicture();
    // An empty list still goes through the blocked state, so the release must not depend on a
    // region being filled.
    Scene::S().FindComponent<Brush>()->Run({});
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    AwaitBrush();
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(ToolsAndOffers, FreeCoinsComeFirstAndTheIdleOfferOnlyAfterAFill)
{
    OpenPicture();
    const int coins = Held(eCurrencyId::Coin);
    RunFor(10);
    EXPECT_FALSE(Sees("ButtonAutoShowHint"));
    Play("tap ButtonAutoShowCoin");
    WatchVideo();
    Play("tap GameWatchVideoGetCoinPopup/ButtonDone\nwait 3");
    EXPECT_FALSE(Sees("GameWatchVideoGetCoinPopup"));
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 100);

    Play("paint 1\nwait 9");
    EXPECT_FALSE(Sees("ButtonAutoShowCoin"));
    // The offer may be a brush or a hint, so the test looks which one it is. The player starts
    // with 2 hints and 1 brush, and the video adds 2 hints or 1 brush.
    const bool offersBrush = Sees("ButtonAutoShowHint/Tool");
    Play("tap ButtonAutoShowHint");
    WatchVideo();
    EXPECT_EQ(Held(eCurrencyId::Hint), offersBrush ? 2 : 4);
    EXPECT_EQ(Held(eCurrencyId::Brush), offersBrush ? 2 : 1);
    // The waits written out above come to 10 + 3 + 9 = 22 seconds, the least that the picture's
    // clock can show.
    EXPECT_GE(Progress().usedTime, 22);
}

TEST_F(ToolsAndOffers, EarnedCoinsArePaidOnceHoweverTheirPopupGoes)
{
    Play("home");
    const int coins = Held(eCurrencyId::Coin);
    Play("popup 54\nback\nwait 1");
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 100);

    Play("popup 32\ntap CoinShopPopup/ButtonWatchVideo");
    // Closes the shop while the video is still playing. The reward is not lost with it: it is paid
    // once the next popup is closed with the back key.
    UIManager::S().ClosePopup(eUIPopupClassName::CoinShop, true);
    WatchVideo();
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 100);
    Play("back\nwait 2");
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 200);

    // The popup is never closed before the restart, yet its 100 coins are there on the next start.
    Play("popup 54");
    Restart();
    Play("home");
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 300);
}

TEST_F(ToolsAndOffers, WithoutAdsNothingIsOfferedAndTheShopSaysSo)
{
    SetSetting("ads.video", false);
    Play("home\npopup 32\ntap CoinShopPopup/ButtonWatchVideo\nwait 0.5");
    EXPECT_EQ(TextAt("CommonPopup/TextContent"), "No video is available right now.");

    Play("back\nwait 0.5\nback\nwait 0.5\nopen program\npaint 1\nwait 9");
    EXPECT_FALSE(Sees("ButtonAutoShowCoin"));
    EXPECT_FALSE(Sees("ButtonAutoShowHint"));

    const int coins = Held(eCurrencyId::Coin);
    // Unlike the other offers, this one pays its 10 coins even though no video can be shown.
    Play("popup 56\ntap ADBreakAwardPopup/ButtonClaim\nwait 3");
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 10);
    EXPECT_FALSE(Sees("ADBreakAwardPopup"));
}

TEST_F(ToolsAndOffers, AVideoAfterTheSecondUseEarnsABrushForAnotherPicture)
{
    OpenPicture();
    // Marks the picture as having used up its brushes and spends the one in hand. The video then
    // still earns a brush, but it is kept, and no region is coloured.
    Progress().useBrushCount = kBrushUsesPerPicture;
    DataManager::S().TrySpendCurrency(eCurrencyId::Brush, 1);
    Play("tap ButtonBrush");
    WatchVideo();
    EXPECT_TRUE(Sees("AutoColoringFaildTips"));
    EXPECT_EQ(Held(eCurrencyId::Brush), 1);
    EXPECT_EQ(Progress().coloredRegions.Count(), 0);
}

TEST_F(ToolsAndOffers, ABrushThatFinishesThePictureStopsAndHandsOver)
{
    Play("home\nopen gray\npaint 1");
    const int left = GameManager::S().ActiveLevelInfo()->AllRegionCount() - 1;
    // Leaves at most 7 regions, fewer than one brush use fills. With 50 regions, one is already
    // painted, so 42 more are painted and 7 remain for the brush.
    if (left > 7) Play(fmt::format("paint {}", left - 7));
    Play("tap ButtonBrush");
    AwaitBrush();
    Play("until ButtonSkipToResult 5");
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
}

TEST_F(ToolsAndOffers, TheIdleOfferOutlastsAFillAndComesBackOnlyAfterOneThatFollowsItsEnd)
{
    OpenPicture();
    // The second fill comes while the offer is up and neither removes it nor orders another one.
    Play("paint 1\nuntil ButtonAutoShowHint 9\npaint 1\nwait 1");
    EXPECT_TRUE(Sees("ButtonAutoShowHint"));
    Play("wait 20");
    EXPECT_FALSE(Sees("ButtonAutoShowHint"));
    EXPECT_TRUE(Sees("ButtonAutoShowCoin"));

    SetSetting("ads.video", false);
    // This fill follows the end of the offer, so it may bring a new one. The idle time runs on
    // while videos are off, which is why the offer appears soon after they return.
    Play("paint 1\nwait 9");
    EXPECT_FALSE(Sees("ButtonAutoShowCoin"));
    SetSetting("ads.video", true);
    Play("until ButtonAutoShowHint 2.5");
}

TEST_F(ToolsAndOffers, TheHintButtonWagsForAnIdlePlayerUntilTheNextFill)
{
    // Without videos no offer button appears, which leaves the wagging as the only reaction to
    // idleness.
    SetSetting("ads.video", false);
    OpenPicture();
    const Animator& face = *Scene::S().FindNode("ButtonHint")->FindInTree<Animator>();
    // The wag starts somewhere between 6 and 7.5 seconds after the last fill.
    Play("paint 1\nwait 6");
    EXPECT_FALSE(face.GetBool(kIsLoop));
    Play("wait 1.5");
    EXPECT_TRUE(face.GetBool(kIsLoop));
    Play("paint 1");
    EXPECT_FALSE(face.GetBool(kIsLoop));
}

TEST_F(ToolsAndOffers, AfterThreeMinutesTheThirdFinishedColourBringsOneAdBreak)
{
    SetSetting("ads.video", false);
    SetSetting("ads.interstitial", true);
    SetRemote("IsOpenADBreakAward", true);
    OpenPicture();
    DataManager::totalWinCount.Set(5);
    // Paints one region at a time until the number of completed colours has risen by one, however
    // many regions that takes.
    const auto finishColor = [this, picture = GameManager::S().ActiveLevelInfo()] {
        for (const int before = picture->CompletedColorCount(); picture->CompletedColorCount() == before;)
            Play("paint 1");
    };
    finishColor();
    // 740 ticks of 0.26 seconds make about 192 seconds, just past the three minutes the break
    // waits for. The second finished colour is still not enough; the third is.
    for (int step = 0; step < 185 * 4; ++step)
        App().Tick(0.26f);
    finishColor();
    EXPECT_FALSE(UIManager::S().GetPopup(eUIPopupClassName::ADBreakAwardPopup));
    finishColor();

    const int coins = Held(eCurrencyId::Coin);
    Play("wait 0.5\ntap ADBreakAwardPopup/ButtonClaim");
    WatchVideo();
    RunFor(3);
    EXPECT_EQ(Held(eCurrencyId::Coin), coins + 10);
    // Ten more minutes on the calendar and another finished colour must not bring a second break.
    Calendar::S().Set(Calendar::Now().AddSeconds(600));
    finishColor();
    EXPECT_FALSE(UIManager::S().GetPopup(eUIPopupClassName::ADBreakAwardPopup));
}

TEST(ToolRules, ABrushUseGrowsWithThePicture)
{
    // A tenth of the regions, but at least 20: 150 would give 15 and is raised. Above 800 the
    // share is 12 percent, so 801 gives 96 where 800 gives 80.
    for (const auto& [regions, batch] : {std::pair{150, 20}, {201, 20}, {500, 50}, {800, 80}, {801, 96}, {1000, 120}})
        EXPECT_EQ(RegionsPerBrushUse(regions), batch) << regions;
}

TEST(ToolRules, TheAdBreakWaitsForTimeAndFinishedColours)
{
    // Only the placement named in onlyFilled may show, so each case tests one of them alone; an
    // empty placement means no break.
    struct Case {
        AdBreak::Moment moment;
        int onlyFilled;
        std::optional<int> placement;
    };
    // The limits are exclusive: 180 seconds is too early for 51 and 181 is enough, given three
    // finished colours. Placement 50 opens after 210 seconds, and by 300 placement 51 is no longer
    // chosen even if it could show.
    const Case cases[] = {{{180, 4, 10}, 51, {}}, {{181, 3, 10}, 51, 51}, {{181, 2, 10}, 51, {}},
        {{300, 10, 10}, 51, {}}, {{210, 4, 10}, 50, {}}, {{211, 4, 10}, 50, 50}};
    for (const Case& each : cases) {
        const auto mayShow = [&](int adId) { return adId == each.onlyFilled; };
        EXPECT_EQ(AdBreak::ChoosePlacement(each.moment, mayShow), each.placement) << each.moment.seconds;
    }
}

TEST_F(ToolsAndOffers, EveryFifthLevelPaysABrushInsteadOfAHint)
{
    OpenPicture();
    DataManager& data = DataManager::S();
    while (data.Level() < 4)
        data.AddExpNew(1);
    // Leaves the player one point short of level 5, so that finishing the picture is what raises
    // the level and pays the reward.
    data.AddExpNew(data.GetNextLevelNeedExpNew() - data.ExpNew() - 1);
    const int hints = Held(eCurrencyId::Hint);
    const int brushes = Held(eCurrencyId::Brush);

    GameManager::S().AutoFinish();
    ASSERT_EQ(data.Level(), 5);
    EXPECT_EQ(Held(eCurrencyId::Brush), brushes + 1);
    EXPECT_EQ(Held(eCurrencyId::Hint), hints);
}

} // namespace
} // namespace Palwick
