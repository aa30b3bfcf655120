/*
 * Tests which ad the manager lets through, who hears of its outcome and when the banner is in
 * sight. The fixture turns interstitials on and plays to the home screen; the tests then set
 * remote values, the plugin's answers and the player's counts, and check the decisions that
 * follow. Some results are sent in by hand as native messages, while others come from playing on
 * with the placeholder ad. InterstitialTest puts a list of placements through one set of rules.
 */
#include "platform/ads/ADMgr.h"

#include "framework/config/RynGameConfig.h"
#include "platform/ads/RewardedVideo.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;
using testing::ElementsAre;

namespace {

constexpr int kCoinShopVideo = 26;

class ADMgrTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SetSetting("ads.interstitial", true);
        Play("home");
    }

    // Payment and ending are kept apart: pay holds just a pointer to the count, while ended is
    // tied to the asker and goes unheard once that is gone.
    bool ShowVideo(const Object& asker)
    {
        return RewardedVideo{.adId = kCoinShopVideo,
            .pay = [payments = &m_payments] { ++*payments; },
            .ended = {&asker, [this](bool isWatched) { m_endings.push_back(isWatched); }}}
            .Show();
    }

    int m_payments = 0;
    std::vector<bool> m_endings;
};

TEST(AdRulesTest, ALongerDroughtMovesOnToALessChoosyCell)
{
    std::vector<size_t> cells;
    // The limits add up: no-fills 0 and 1 stay in cell 0, the next three (2 to 4) in cell 1, and
    // from 5 on cell 2 is used.
    for (int noFills = 0; noFills < 7; ++noFills)
        cells.push_back(AdRules::CellAfter(noFills, {2, 3}));
    EXPECT_THAT(cells, ElementsAre(0, 0, 1, 1, 1, 2, 2));
}

TEST_F(ADMgrTest, AVideoPaysOnceWhenWatchedEvenIfItsAskerIsGone)
{
    ASSERT_TRUE(ShowVideo(*this));
    // Closed as soon as the button appears, so the video ends unwatched: nothing is paid and the
    // asker hears false.
    Play("until AdPlaceholder/ButtonClose\ntap AdPlaceholder/ButtonClose\nwait 1");
    EXPECT_EQ(m_payments, 0);

    // The temporary asker is destroyed at the end of this statement, while the video is still to
    // be watched.
    ASSERT_TRUE(ShowVideo(Object()));
    Play("wait 6");
    // Whether the watched result comes during the wait or by this message, the payment must be
    // made just once.
    SendMessage("videoDismiss", "1");
    EXPECT_EQ(m_payments, 1);
    EXPECT_THAT(m_endings, ElementsAre(false));
    EXPECT_EQ(DataManager::todayWatchVideoCount.Get(), 1);
    // The video closed early counts here, but not among today's watched ones above.
    EXPECT_EQ(Player::total_rv_ad_time.Get(), 2);
    EXPECT_FALSE(UIManager::S().GetPopup(eUIPopupClassName::ADBreak));
}

TEST_F(ADMgrTest, WithoutAVideoOrPastTheDaysCapThePlayerIsTold)
{
    // A cap of zero is reached before any video is watched. With room under the cap again, the
    // missing video is the reason, and the answer changes from CoolDownTime to None.
    SetRemote("st_onedaymaxvideo", 0);
    EXPECT_EQ(ADMgr::S().GetVideoADType(kCoinShopVideo), AdType::CoolDownTime);
    SetRemote("st_onedaymaxvideo", 5);
    SetSetting("ads.video", false);
    EXPECT_EQ(ADMgr::S().GetVideoADType(kCoinShopVideo), AdType::None);

    EXPECT_FALSE(ShowVideo(*this));
    Play("until CommonPopup/TextContent");
    EXPECT_EQ(TextAt("CommonPopup/TextContent"), "No video is available right now.");
    // A request that could show nothing is still reported, once.
    EXPECT_EQ(CallCount("onAdPresentByToken"), 1);
}

TEST_F(ADMgrTest, AfterADroughtAnInterstitialStandsInForAVideoExceptOnAnOrganicInstall)
{
    ADMgr& ads = ADMgr::S();
    SetSetting("ads.video", false);
    const auto decideAtDeal = [&](int deal) {
        DataManager::totalPlayCount.Set(deal);
        return ads.GetVideoADType(kCoinShopVideo);
    };
    SetAnswer("isOrganic", false);
    // Asking three times within deal 1 does not lengthen the drought; it takes the third different
    // deal to bring the interstitial.
    for (const int deal : {1, 1, 1, 2})
        EXPECT_EQ(decideAtDeal(deal), AdType::None);
    EXPECT_EQ(decideAtDeal(3), AdType::Interstitial);
    // Same deal and same drought, so the install's kind alone makes the difference.
    SetAnswer("isOrganic", true);
    EXPECT_EQ(decideAtDeal(3), AdType::None);
    SetAnswer("isOrganic", false);

    std::vector<AdType> changes;
    ads.AddAdFillChangedListener({this, [&](AdType type) { changes.push_back(type); }});
    ASSERT_TRUE(ShowVideo(*this));
    Play("wait 5");
    EXPECT_EQ(m_payments, 1);
    EXPECT_THAT(changes, testing::Contains(AdType::Interstitial));
    EXPECT_EQ(DataManager::todayWatchVideoCount.Get(), 1);
    // The interstitial is booked as the video it stands in for: it pays, and adds to the video
    // figures and not to the interstitial ones.
    EXPECT_EQ(Player::total_rv_ad_time.Get(), 1);
    EXPECT_EQ(Player::total_fs_ad_time.Get(), 0);
    EXPECT_EQ(decideAtDeal(4), AdType::None) << "a show ends the drought";
}

TEST_F(ADMgrTest, AResultGoesToTheNewestListenerAndARemovedOneHearsNothing)
{
    ADMgr& ads = ADMgr::S();
    std::vector<std::string> heard;
    // The handler takes any arguments, so it fits listeners of both kinds.
    const auto note = [&](const char* name) { return [&heard, name](auto...) { heard.emplace_back(name); }; };
    ASSERT_TRUE(ads.ShowVideoAD(kCoinShopVideo, false));
    ads.AddRewardVideoListener(34, {this, note("replaced")});
    ads.AddRewardVideoListener(kCoinShopVideo, {this, note("older")});
    // Added last, though for another placement than the one shown: the result goes by the order of
    // adding, not by the placement.
    ads.AddRewardVideoListener(34, {this, note("newest")});
    ads.AddAdFillChangedListener({this, note("fill")});
    // Adding returns the handle that removes the listener again.
    ads.RemoveAdFillChangedListener(ads.AddAdFillChangedListener({this, note("removed")}));

    // A dismissal with "2" is passed on to no listener; the "1" after it is.
    SendMessage("videoDismiss", "2");
    EXPECT_THAT(heard, ElementsAre());
    SendMessage("videoDismiss", "1");
    EXPECT_THAT(heard, ElementsAre("newest", "fill"));
}

TEST_F(ADMgrTest, ARequireCountAddsUpTheEntriesOfItsKind)
{
    // Each question about the cache is answered with one ad. A single entry falls short of the two
    // required, while two entries make 1 + 1 = 2.
    SetAnswer("cacheCountWithGrades", 1);
    SetRemote("ad_policy_fill_video", "[rv:1:2]");
    EXPECT_FALSE(ADMgr::S().AskForAVideo(kCoinShopVideo));
    SetRemote("ad_policy_fill_video", "[rv:1:2,rv:2:2]");
    EXPECT_TRUE(ADMgr::S().AskForAVideo(kCoinShopVideo));
}

TEST_F(ADMgrTest, PlacementsThatShareACoolDownBlockEachOther)
{
    // Wins come first because placements open by level. Placement 4 then blocks 6, which shares
    // its cool-down, but not 50.
    DataManager::totalWinCount.Set(5);
    ASSERT_TRUE(ADMgr::S().ShowInterstitialAD(4));
    EXPECT_FALSE(ADMgr::S().AskForAnInterstitial(6));
    EXPECT_TRUE(ADMgr::S().AskForAnInterstitial(50));
}

class InterstitialTest : public ADMgrTest, public testing::WithParamInterface<int> {};

TEST_P(InterstitialTest, KeepsItsSwitchItsLevelItsDelayAndItsCoolDown)
{
    const int adId = GetParam();
    RynGameConfig& config = RynGameConfig::Current();
    ADMgr& ads = ADMgr::S();
    ASSERT_TRUE(config.GetAdSwitchConfig(adId));
    const int openLevel = config.GetAdOpenLevelConfig(adId);
    // The level is one more than the wins: with an open level of 5, three wins are refused and
    // four are enough.
    DataManager::totalWinCount.Set(openLevel - 2);
    EXPECT_FALSE(ads.ShowInterstitialAD(adId));
    DataManager::totalWinCount.Set(openLevel - 1);

    const auto& [shortType, name] = config.ReadDefaultAdConfig().tokens.at(adId);
    SetRemote(fmt::format("is_{}_{}", shortType, name), false);
    // The level is reached by now, so it is the switch that refuses.
    EXPECT_FALSE(ads.ShowInterstitialAD(adId));
    SetRemote(fmt::format("is_{}_{}", shortType, name), true);

    constexpr float kDelay = 1;
    SetRemote(fmt::format("dt_{}_{}", shortType, name), kDelay);
    int closings = 0;
    // Taken before the show, as timed cool-downs are stepped from this moment further down.
    const DateTime shownAt = Calendar::Now();
    ASSERT_TRUE(ads.ShowInterstitialAD(adId));
    ads.AddIntersititialListener(adId, {this, [&] { ++closings; }});
    // Stops 0.1 s short of the delay. The next wait ends 0.1 s short of the loading too, when the
    // ad counts as presenting but is not yet in sight.
    Driver().Wait(kDelay - 0.1f);
    EXPECT_FALSE(ads.GetAdIsPresenting());
    Driver().Wait(ADMgr::kLoadingDuration);
    EXPECT_TRUE(ads.GetAdIsPresenting());
    EXPECT_FALSE(Sees("AdPlaceholder"));
    Play("until AdPlaceholder 0.5\nwait 4");
    EXPECT_EQ(closings, 1);

    const AdCoolDownPolicy coolDown = config.GetAdCoolDownPolicy(adId);
    const int length = static_cast<int>(coolDown.cdValue);
    // One short of the cool-down must be refused and its full length allowed; a placement without
    // a cool-down allows both.
    for (const int passed : {length - 1, length}) {
        if (coolDown.cdType == AdCoolDownPolicy::Type::Deals) DataManager::totalPlayCount.Set(passed);
        if (coolDown.cdType == AdCoolDownPolicy::Type::Times) Calendar::S().Set(shownAt.AddSeconds(passed));
        EXPECT_EQ(ads.AskForAnInterstitial(adId), passed == length || coolDown.cdType == AdCoolDownPolicy::Type::None);
    }
}

// Names the cases by their placement's number.
INSTANTIATE_TEST_SUITE_P(
    , InterstitialTest, testing::Values(4, 6, 8, 23, 32, 44, 50, 51), testing::PrintToStringParamName());

TEST_F(ADMgrTest, BannerPausesNestFourDeepAndAHiddenBannerStaysHidden)
{
    ADMgr& ads = ADMgr::S();
    ADMgr::ShowBanner(1);
    // Five pauses count as four: three resumes leave the banner hidden, the fourth shows it and
    // the fifth changes nothing.
    for (int i = 0; i < 5; ++i)
        ads.PauseBanner();
    std::vector<bool> visible;
    for (int i = 0; i < 5; ++i) {
        ads.ResumeBanner();
        visible.push_back(NimJni::S().banner.visible);
    }
    EXPECT_THAT(visible, ElementsAre(false, false, false, true, true));

    // A pause and resume in balance must not bring back a banner that was hidden on purpose.
    ADMgr::HideBanner();
    ads.PauseBanner();
    ads.ResumeBanner();
    EXPECT_FALSE(NimJni::S().banner.visible);
}

} // namespace
