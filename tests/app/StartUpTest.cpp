/*
 * Plays whole runs of the game through scripted steps and checks what reached the platform, judged
 * mostly by the recorded calls. Settings, stub answers and stored values go in first, then a
 * launch or a restart, then the counts and texts are compared. The restart cases send RestartApp
 * within one process, so whatever is set up twice shows up as a doubled call or root node. The
 * last case needs no full game: it builds the server side on its own and follows a number of lives
 * into the game data.
 */
#include "app/scenes/RynInit.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/lives/RynRecovery.h"
#include "platform/server/RynGameData.h"
#include "player/DataManager.h"
#include "support/GameTest.h"
#include "ui/loading/LoadingTransition.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;
using testing::HasSubstr;

namespace {

class StartUpTest : public Testing::GameTest {
protected:
    static int RootsNamed(std::string_view name)
    {
        // Counts every root of that name instead of stopping at the first, so a root left over
        // from before a restart gives 2.
        return static_cast<int>(std::ranges::count(Scene::S().Roots(), name, &Node::Name));
    }
    static bool IsPausePopupOpen() { return bool(UIManager::S().GetPopup(eUIPopupClassName::Pause)); }
};

TEST_F(StartUpTest, ThePlatformStartsOnceARunHoweverOftenTheGameRestarts)
{
    Play("home");
    ASSERT_EQ(CallCount("startV2"), 1);
    EXPECT_THAT(CallTexts("startV2").front(), HasSubstr("os_info"));

    EventSystem::S().Send(eUICommonMessage::RestartApp);
    Play("until LoadingTransition/Slider\nhome");
    EXPECT_EQ(CallCount("doInitSdk"), 1);
    EXPECT_EQ(CallCount("startV2"), 1);
    // This counter goes up with each run, so 2 proves that the restart really ran the start-up
    // again while the plugin calls above stayed at 1.
    EXPECT_EQ(Preferences::GetInt("QV_REFRESH_AD_COUNT"), 2);
    for (const char* name : {"LoadingTransition", "Global", "Canvas"})
        EXPECT_EQ(RootsNamed(name), 1) << name;
}

TEST_F(StartUpTest, KeysAndTokensReachThePluginButNotTheCallLog)
{
    SetSetting("callLog", "calls.jsonl");
    SetSetting("keys.application", "secret-key");
    SetSetting("attributionTokens.launch", "secret-token");
    Play("home");
    EXPECT_THAT(CallTexts("startV2"), testing::Contains(HasSubstr("secret-key")));
    EXPECT_THAT(CallTexts("adjustTrackEventCallback"), testing::Contains(HasSubstr("secret-token")));

    const std::string log = Files::Read(Files::DataPath("calls.jsonl")).value_or("");
    // A log that can't be read becomes an empty text, which would pass the check for secrets
    // below. Finding startV2 first rules that out.
    EXPECT_THAT(log, HasSubstr("startV2"));
    EXPECT_THAT(log, testing::Not(HasSubstr("secret")));
}

TEST_F(StartUpTest, TheBarOnlyRisesAndIsFullBeforeTheOverlayGoes)
{
    Play("until LoadingTransition/Slider");
    const LoadingTransition& overlay = *LoadingTransition::Find();
    const Slider& bar = *overlay.GetNode().FindInTree<Slider>();
    std::vector<float> values;
    // The bar is sampled at each check while the overlay shows, so the last sample is its state
    // just before it goes. Equal neighbours still count as sorted, but a single step back fails.
    ASSERT_TRUE(RunUntil([&] {
        if (overlay.IsShowing()) values.push_back(bar.Value());
        return !overlay.IsShowing();
    }));
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_THAT(values, testing::IsSupersetOf({0.8f, 0.9f, 0.95f, 1.0f}));
}

TEST_F(StartUpTest, RefusedConsentGoesOnToTheGame)
{
    SetSetting("ads.consent", true);
    Play("wait 10");
    EXPECT_EQ(CallCount("showConsent"), 1);
    // Nobody has answered the consent form yet, so even after the wait the game must not have left
    // the loading scene.
    EXPECT_EQ(Scene::S().CurrentName(), "loading");
    Play("tap ButtonDecline\nhome");
}

TEST_F(StartUpTest, WithNoMirrorInReachTheLibraryStillComesUp)
{
    // Both mirrors lead to a folder that isn't there, so the list item awaited below can't come
    // from a download.
    SetSetting("mirrors.cloud", "file:///nowhere/");
    SetSetting("mirrors.cdn", "file:///nowhere/");
    Play("home\nuntil LibraryScreen/LevelListItem");
}

TEST_F(StartUpTest, APlayerWhoHasWonIsWelcomedBackAfterALongAbsenceOfTheirOwn)
{
    // An absence of 40 is longer than the 32 that opens the popup at the end, so here only the
    // missing win keeps it closed. With one win, 29 is still too short.
    Play("home\nbackground 40\nwait 1");
    EXPECT_FALSE(IsPausePopupOpen());

    DataManager::totalWinCount.Set(1);
    Play("background 29\nwait 1");
    EXPECT_FALSE(IsPausePopupOpen());

    const int events = CallCount("track");
    // The flag marks the next absence as the app's own doing. It suppresses the popup even after
    // 122, yet the return still tracks one event. Coming back also clears the flag, so the absence
    // of 32 counts as the player's own again.
    NimJni::SetIsPausedByApp(true);
    Play("background 122\nwait 1");
    EXPECT_FALSE(IsPausePopupOpen() || NimJni::IsPausedByApp());
    EXPECT_EQ(CallCount("track"), events + 1);

    Play("background 32\nwait 1");
    EXPECT_TRUE(IsPausePopupOpen());
}

TEST_F(StartUpTest, EachAdIsRecordedOnceAlsoAfterARestart)
{
    SetAnswer("adjustGetAttrNetwork", "Facebook Installs");
    Play("home");
    EventSystem::S().Send(eUICommonMessage::RestartApp);
    Play("until LoadingTransition/Slider\nhome");

    using Type = KelAd::AdType;
    for (const Type type : {Type::Splash, Type::Interstitial, Type::Banner})
        KelAd::S().eventPresent(type, std::nullopt, std::nullopt);
    KelAd::S().eventReward(Type::RewardedVideo, std::nullopt, std::nullopt);
    // ElementsAre allows exactly these three calls in this order, so a listener that the restart
    // registered a second time would fail here.
    EXPECT_THAT(CallTexts("adjustTrackEvent"), testing::ElementsAre(R"(["socint"])", R"(["socban"])", R"(["socvid"])"));
}

using RynInitTest = Testing::PluginTest;

TEST_F(RynInitTest, BuildsTheServerSideOnceAndStoresTheLives)
{
    Make<RynInit>().BuildRoot();
    // The second builder is a separate object, so what keeps "start" at one call has to be
    // remembered outside the builder itself.
    Make<RynInit>().BuildRoot();
    Tick(2);
    EXPECT_EQ(CallCount("start"), 1);
    RynRecovery::Current().SetTimes(4);
    EXPECT_EQ(RynGameData::S().Hearts(), 4);
}

} // namespace
