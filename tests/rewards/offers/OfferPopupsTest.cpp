/*
 * Checks the popups that offer tools for an ad, and the ad break itself, down to the frame in
 * which an ad ends. The fixture turns interstitials on and goes home; OpenGift collects the
 * answers of the gift popup, and WatchAd stops as soon as the game resumes. Between that frame and
 * the end of a popup's fade a reward can still be on its way, and several tests quit or close
 * right there.
 */
#include "platform/ads/ADMgr.h"
#include "player/DataManager.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using testing::ElementsAre;

class OfferPopups : public Testing::RewardTest {
protected:
    void SetUp() override
    {
        RewardTest::SetUp();
        SetSetting("ads.interstitial", true);
        Play("home");
    }

    static int Hints() { return Stored("QV_HINT"); }

    void OpenGift(int state)
    {
        // A gift that is closed without an answer is recorded as 0. The callback belongs to the
        // fixture.
        const auto closed = [this](bool, const Args& answer) { m_answers.push_back(answer.GetOr<int>(0)); };
        UIManager::S().ShowPopup(eUIPopupClassName::DoubleHint, {state}, {this, closed});
        RunFor(0.5f);
    }

    /// Until the very frame in which the game hears how it ended.
    void WatchAd()
    {
        Play("until AdPlaceholder 3");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return !App().IsPaused(); }));
    }

    std::vector<int> m_answers;
};

TEST_F(OfferPopups, TheGiftAnswersOneHintForNothingAndThreeForAnAd)
{
    OpenGift(0);
    Play("tap DoubleHintPopup/ButtonClaim\nwait 0.5");
    OpenGift(1);
    EXPECT_FALSE(Sees("DoubleHintPopup/ButtonClaim"));
    Play("tap DoubleHintPopup/ButtonWatchVideo");
    WatchAd();
    RunFor(0.5f);
    EXPECT_THAT(m_answers, ElementsAre(1, 3));
    // The gift leaves the payment to whoever gets its answer, so the two hints of the start are
    // untouched.
    EXPECT_EQ(DataManager::S().GetCurrencyCount(ConstData::eCurrencyId::Hint), 2);

    SetSetting("ads.interstitial", false);
    OpenGift(2);
    EXPECT_TRUE(Sees("DoubleHintPopup/ButtonClaim"));
    EXPECT_FALSE(Sees("DoubleHintPopup/ButtonWatchVideo"));
}

TEST_F(OfferPopups, AGiftThatIsClosedDuringItsAdStillPaysOnce)
{
    OpenGift(0);
    Play("tap DoubleHintPopup/ButtonWatchVideo");
    UIManager::S().ClosePopup(eUIPopupClassName::DoubleHint, true);
    WatchAd();
    RunFor(0.5f);
    EXPECT_THAT(m_answers, ElementsAre(0));
    // With the popup closed there is nobody left to answer, so the gift pays by itself: 2 + 3 = 5.
    EXPECT_EQ(Hints(), 5);
}

TEST_F(OfferPopups, TheToolOfferStaysAfterASkippedVideoAndPaysAfterAWatchedOne)
{
    Play("popup 11\ntap UseHintPopup/ButtonWatchVideo");
    SkipVideo();
    // This tap also proves that the offer is still open after the skip.
    Play("tap UseHintPopup/ButtonWatchVideo");
    WatchAd();
    RunFor(0.5f);
    EXPECT_EQ(Stored("QV_BRUSH"), 2);
    EXPECT_FALSE(Sees("UseHintPopup"));
}

TEST_F(OfferPopups, TheHintThatWaitsForItsPopupToFadeOutlastsAQuitAndARestart)
{
    Play("popup 55\ntap ADHintPopup/ButtonClaim");
    WatchAd();
    // The hint is not counted yet, so the restart falls into the gap before it is paid.
    ASSERT_EQ(DataManager::S().GetCurrencyCount(ConstData::eCurrencyId::Hint), 2);
    Restart();
    EXPECT_EQ(Hints(), 3);

    Play("home\npopup 55\ntap ADHintPopup/ButtonClaim");
    WatchAd();
    UIManager::OnClickTestOpenPopButton();
    Play("wait 1\nhome");
    EXPECT_EQ(Hints(), 4);
}

TEST_F(OfferPopups, TheAdBreakGivesWayToATapOnlyOnceItsLockIsOver)
{
    UIManager::S().ShowPopup(eUIPopupClassName::ADBreak, {1.0f});
    // The first tap comes at 0.5 seconds, inside the lock of 1 second, and must do nothing. By 1.1
    // seconds the lock is over, and the next tap ends the break.
    Play("wait 0.5\ntap ADBreakPopup\nwait 0.6");
    EXPECT_TRUE(ADMgr::S().GetAdIsPresenting());
    Play("tap ADBreakPopup");
    EXPECT_FALSE(ADMgr::S().GetAdIsPresenting());
}

} // namespace
} // namespace Palwick
