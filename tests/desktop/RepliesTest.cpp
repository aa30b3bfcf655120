/*
 * Checks what the game hears from the plugin about ads, consent, shares and permissions, and in
 * what order. The fixture writes the replies and the pauses into a single list, so a test can
 * compare the order across different events. HeardIn lets time pass and then takes the list away,
 * so every expectation covers just the stretch since the one before. It also insists that the list
 * is empty when it starts, since a reply has to come in a later frame than its call.
 */
#include "engine/core/Pauses.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/messages/MipVeskMessenger.h"
#include "platform/services/KelPermissions.h"
#include "platform/services/KelVeskShare.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using namespace testing;

/// Writes down what the game hears from the plugin, in order.
class RepliesTest : public Testing::PluginTest {
protected:
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        HearAd("shown", KelAd::S().eventPresent);
        HearAd("completed", KelAd::S().eventReward);
        HearAd("dismissed", KelAd::S().eventDismiss);
        HearAd("loaded", KelAd::S().eventLoad);
        Hear(App().pauseChanged, "pause", "resume");
        Hear(MipVeskMessenger::Events().eventRewardedVideoResult, "rewarded", "unrewarded");
        Hear(KelAd::S().eventConsentDimiss, "consent", "refusal");
        Hear(KelVeskShare::S().eventShareResult, "shared", "unshared");
        KelPermissions::S().eventResult.Add(this, [this](const KelPermissions::Statuses& statuses) {
            m_heard.push_back(fmt::format("status {}", statuses.at(KelPermissions::kWriteStorage)));
        });
    }

    // A line is the word, the ad's type as a number and the token: "shown 16 t". Without a token
    // the space stays, as in "loaded 16 ".
    void HearAd(const char* what, KelAd::AdEvent& event)
    {
        event.Add(this, [this, what](KelAd::AdType type, const KelAd::OptionalText& token, const KelAd::OptionalText&) {
            m_heard.push_back(fmt::format("{} {} {}", what, static_cast<int>(type), token.value_or("")));
        });
    }

    void Hear(Event<bool>& event, const char* yes, const char* no)
    {
        event.Add(this, [this, yes, no](bool answer) { m_heard.emplace_back(answer ? yes : no); });
    }

    /// Nothing may have come inside the call itself.
    std::vector<std::string> HeardIn(float seconds)
    {
        EXPECT_THAT(m_heard, IsEmpty());
        RunFor(seconds);
        return std::exchange(m_heard, {});
    }

    // The first frame lets a dialog that was just asked for appear. Press and release are a frame
    // apart, and the release is handled in the next frame the caller runs. If the node is missing,
    // only this function is left, not the test.
    void Tap(std::string_view name)
    {
        Tick();
        const Node* node = Scene::S().FindNode(name);
        ASSERT_TRUE(node) << name;
        const Vec2 position = WorldToScreen(node->WorldRect().Center());
        Input::S().PressPointer(0, position);
        Tick();
        Input::S().ReleasePointer(0, position);
    }

    static bool IsUp(std::string_view name) { return Scene::S().FindNode(name) != nullptr; }

    std::vector<std::string> m_heard;
};

TEST_F(RepliesTest, AVideoEndsByItselfAsWatchedWhileGameTimeStands)
{
    KelAd::ShowVideoOnly("t");
    // Stops just short of the video's end, so the ad is still up when the checks below look at it.
    EXPECT_THAT(HeardIn(2.9f), ElementsAre("pause", "shown 16 t"));
    EXPECT_TRUE(IsUp("AdPlaceholder"));
    EXPECT_TRUE(KelAd::IsAdPresent());
    // Nearly three seconds have passed, but the game is paused and its clock has hardly moved.
    EXPECT_LT(Time::Game(), 0.1);

    // A second video is refused while the first is up: the token "second" turns up nowhere, and
    // the first runs to its end undisturbed.
    KelAd::ShowVideoOnly("second");
    EXPECT_THAT(HeardIn(5), ElementsAre("completed 16 t", "resume", "dismissed 16 t", "rewarded", "loaded 16 t"));
    EXPECT_FALSE(IsUp("AdPlaceholder"));
    EXPECT_FALSE(KelAd::IsAdPresent());
}

TEST_F(RepliesTest, AVideoThatIsClosedEarnsNothing)
{
    KelAd::ShowAdWithPlatforms("t", "rewardedvideo_0", -1);
    // Only takes "pause" and "shown" off the list; the test is about what follows the close.
    HeardIn(1);
    Tap("ButtonClose");
    // "completed" is missing, and the answer is "unrewarded". The ad still loads again, as after
    // one that was watched.
    EXPECT_THAT(HeardIn(5), ElementsAre("resume", "dismissed 16 t", "unrewarded", "loaded 16 t"));
}

TEST_F(RepliesTest, AnInterstitialIsDismissedOnce)
{
    SetSetting("ads.interstitial", true);
    KelAd::ShowAdWithPlatforms("t", "fullscreen_0", -1);
    // An interstitial gives no word on a reward, and the five seconds leave room for a second
    // "dismissed" to show itself.
    EXPECT_THAT(HeardIn(5), ElementsAre("pause", "shown 8 t", "resume", "dismissed 8 t", "loaded 8 t"));
}

TEST_F(RepliesTest, OnlyVideosFillUnlessTheSettingsSayOtherwise)
{
    EXPECT_TRUE(KelAd::HasAdWithGrades(1, "rewardedvideo_0"));
    EXPECT_FALSE(KelAd::HasAdWithGrades(1, "fullscreen_0"));
    EXPECT_FALSE(KelAd::HasAdWithPlatforms("bbanner_0", -1));
    EXPECT_EQ(KelAd::AdCacheCount(KelAd::AdType::Interstitial), 0);
    EXPECT_EQ(NimJni::GetAdHeight(), 0);
    NimJni::ShowAD(true, false, "t", 0);
    NimJni::CacheStartInterstitial();
    // The banner that was asked for is not shown, and no interstitial is loaded. The one line is
    // about the video's type.
    EXPECT_THAT(HeardIn(1), ElementsAre("loaded 16 "));

    SetSetting("ads.video", false);
    KelAd::ShowVideoOnly("t");
    // With videos switched off the game still gets its full ending, without "shown" or "loaded".
    // Code that waits for the result is not left hanging.
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume", "dismissed 16 t", "unrewarded"));
}

TEST_F(RepliesTest, BannersLieWhereTheyAreAskedFor)
{
    const auto areaOf = [](std::string_view name) {
        // Measures the first child of the placeholder. The corners are turned into screen
        // positions one by one and put in order by Between, then rounded so that they can be
        // compared exactly.
        const Rect world = Scene::S().FindNode(name)->Child(0).WorldRect();
        const Rect area = Rect::Between(WorldToScreen(world.Min()), WorldToScreen(world.Max()));
        return Rect{std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)};
    };
    SetSetting("ads.banner", true);
    NimJni::ShowAD(true, false, "a", 0);
    KelAd::ShowBbanner("b", 100, 500, 200, 100, "bbanner_0", true);
    ASSERT_THAT(HeardIn(1), ElementsAre("shown 1 a", "shown 4 b"));
    EXPECT_EQ(areaOf("BannerPlaceholder"), (Rect{0, 0, 640, NimJni::GetAdHeight()}));
    // Asked for at 500 with a height of 100, the banner is expected to reach from 400 to 500.
    EXPECT_EQ(areaOf("BbannerPlaceholder"), (Rect{100, 400, 200, 100}));

    NimJni::ShowAD(false, false, "a", 0);
    KelAd::HideBbanner("bbanner_0", true);
    Tick();
    EXPECT_FALSE(IsUp("BannerPlaceholder") || IsUp("BbannerPlaceholder"));
}

TEST_F(RepliesTest, ConsentWaitsForThePlayer)
{
    EXPECT_FALSE(KelAd::NeedConsent());
    // The second round also shows that the dialog can be opened again after it was answered.
    for (const auto& [button, heard] : {std::pair("ButtonAgree", "consent"), std::pair("ButtonDecline", "refusal")}) {
        KelAd::ShowConsent();
        // Silence for a second: there is no answer until a button is tapped.
        EXPECT_THAT(HeardIn(1), IsEmpty());
        Tap(button);
        EXPECT_THAT(HeardIn(1), ElementsAre(heard));
        EXPECT_FALSE(IsUp("ConsentDialog"));
    }
}

TEST_F(RepliesTest, TheBackKeyLeavesANoticeAndNeverReachesTheGameBelow)
{
    // Looks at the back key as the game would, so "back" is heard only when a press gets past the
    // notices.
    App().animating.Add(this, [this] {
        if (Input::S().WasBackPressed()) m_heard.emplace_back("back");
    });
    KelAd::ShowConsent();
    Input::S().PressBack();
    // Leaving the consent dialog counts as declining it, and the press is used up by that.
    EXPECT_THAT(HeardIn(1), ElementsAre("refusal"));
    NimJni::ShowPrivacyPolicy();
    Input::S().PressBack();
    EXPECT_THAT(HeardIn(1), IsEmpty());
    EXPECT_FALSE(IsUp("ConsentDialog") || IsUp("PrivacyPage"));

    // No notice is left to take this one, so the game gets it.
    Input::S().PressBack();
    EXPECT_THAT(HeardIn(1), ElementsAre("back"));
}

TEST_F(RepliesTest, WhateverLeavesTheGameComesBackToIt)
{
    Files::Write(m_folder / "picture.png", "png");
    KelVeskShare::ShareViaOS("", "", m_folder / "picture.png");
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume", "shared"));
    KelVeskShare::ShareViaOS("", "", m_folder / "missing.png");
    // A file that is not there fails the share, but the game is paused and resumed just the same.
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume", "unshared"));
    KelPermissions::RequestPermissions(KelPermissions::kWriteStorage);
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume", "status 0"));
    KelPermissions::OpenSetting("");
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume"));
    NimJni::DoNotificationAuthorization();
    EXPECT_THAT(HeardIn(1), ElementsAre("pause", "resume"));
}

TEST_F(RepliesTest, APauseThatIsSomebodyElsesIsLeftAlone)
{
    KelAd::ShowVideoOnly("t");
    // Brings a short pause of its own while the video holds another. After one second the short
    // one is over, and the video must still keep the game paused; after four the video is over
    // too.
    NimJni::DoNotificationAuthorization();
    RunFor(1);
    EXPECT_TRUE(App().IsPaused());
    RunFor(3);
    EXPECT_FALSE(App().IsPaused());

    // This pause is never left, so it has to outlast the one that the authorization brings.
    Pauses::S().Enter();
    NimJni::DoNotificationAuthorization();
    RunFor(1);
    EXPECT_TRUE(App().IsPaused());
}

TEST_F(RepliesTest, AWindowThatIsMinimisedDuringAnAdKeepsTheGamePausedAfterIt)
{
    KelAd::ShowVideoOnly("t");
    RunFor(1);
    // Stands for the window being minimised. The ad ends a little later and may take back only its
    // own pause.
    Pauses::S().Enter();
    RunFor(3);
    EXPECT_FALSE(IsUp("AdPlaceholder"));
    EXPECT_TRUE(App().IsPaused());
    Pauses::S().Leave();
    EXPECT_FALSE(App().IsPaused());
}

TEST_F(RepliesTest, ThePluginHasPagesOfItsOwnUnlessAnAddressIsSet)
{
    NimJni::ShowPrivacyPolicy();
    Tap("ButtonClose");
    NimJni::GotoRateApp();
    // A second in, the toast is still up; three seconds later it has gone.
    RunFor(1);
    EXPECT_FALSE(IsUp("PrivacyPage"));
    EXPECT_TRUE(IsUp("Toast"));
    RunFor(3);
    EXPECT_FALSE(IsUp("Toast"));

    SetSetting("addresses.privacy", "https://pellamor.example/privacy");
    NimJni::ShowPrivacyPolicy();
    // With an address set, the plugin's own page stays closed.
    EXPECT_FALSE(IsUp("PrivacyPage"));
}

} // namespace
