/*
 * Tests that the C++ wrappers around native services call the intended class and method with the
 * arguments in the order expected there. The fixture has calls logged to a file; Expect makes one
 * call and compares the line it added with a text of the method's name and its arguments. A test
 * sets m_className ahead of the calls to one class, and it holds until it is set again. The last
 * tests turn to questions answered without the plugin, to failures that reach the caller and to
 * the change from pixels to canvas units.
 */
#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/native/Native.h"
#include "engine/storage/Files.h"
#include "framework/config/RynAppConfig.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelCB.h"
#include "platform/services/KelCloud.h"
#include "platform/services/KelFacebook.h"
#include "platform/services/KelFirebase.h"
#include "platform/services/KelGamePlugin.h"
#include "platform/services/KelPermissions.h"
#include "platform/services/KelSta.h"
#include "platform/services/KelVeskShare.h"
#include "platform/services/NimTrackingUtils.h"
#include "platform/services/SDKAdjust.h"
#include "platform/services/SdkTA.h"
#include "support/PluginTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class NativeCallsTest : public Testing::PluginTest {
protected:
    // Set in the constructor, which runs before GoogleTest calls SetUp.
    NativeCallsTest() { SetSetting("callLog", "calls.jsonl"); }

    /// The plugin answers the call, and the call log's new line for the class reads like this.
    void Expect(const std::string& call, const std::function<void()>& makeCall)
    {
        // The log grows through the whole test, so its length before the call marks where the new
        // text begins.
        const size_t seen = CallLog().size();
        makeCall();
        // Looks at the first new line, so a wrapper that makes several calls is checked by its
        // first. A line that cannot be parsed becomes an empty Json, and the checks below fail
        // with the expected call in their message.
        const Json line = Json::Parse(Split(CallLog().substr(seen), '\n').front()).value_or(Json());
        EXPECT_EQ(line["class"].AsString(), m_className) << call;
        // The arguments are logged as a JSON array, so the name and its text join into something
        // like cancelNotificationNew[7].
        EXPECT_EQ(line["method"].AsString().value_or("") + line["args"].Text(), call);
    }

    // Before the first call there may be no file yet, which reads as an empty log.
    static std::string CallLog() { return Files::Read(Files::DataPath("calls.jsonl")).value_or(""); }

    std::string m_className;
};

TEST_F(NativeCallsTest, TheBridge)
{
    m_className = "com.Vesk.Vantrel.template.NimJni";
    // The order changes on the way: the wrapper takes the token before the number, the native
    // method after it.
    Expect(R"(showAD[false,true,1,"t"])", [] { NimJni::ShowAD(false, true, "t", 1); });
    Expect(R"(setNotificationNew["body","title",60,7])", [] { NimJni::SetNotification("body", "title", 60, 7); });
    Expect("cancelNotificationNew[7]", [] { NimJni::CancelNotification(7); });
    Expect(R"(isTestOn["fps"])", [] { NimJni::IsTestOn("fps"); });
    // Wrappers without parameters are passed as they are; the std::function drops whatever they
    // return.
    Expect("doNotificationAuthorization[]", NimJni::DoNotificationAuthorization);
    Expect("getAdHeight[]", NimJni::GetAdHeight);
    Expect("getAppVersion[]", NimJni::GetAppVersion);
    Expect("getAppVersionCode[]", NimJni::GetAppVersionCode);
    Expect("getAppID[]", NimJni::GetAppId);
    Expect("getDeviceId[]", NimJni::GetDeviceId);
    Expect("getCountryCode[]", NimJni::GetCountryCode);
    Expect("getBundleDisplayName[]", NimJni::GetBundleDisplayName);
    Expect("getSafeAreaBottom[]", NimJni::GetSafeAreaBottom);
    Expect("cacheStartInterstitial[]", NimJni::CacheStartInterstitial);
    Expect("doInitSdk[]", NimJni::DoInitSdk);
    // ShowAD, the first call above, also records the banner's state: its false, true, "t" and 1
    // are kept as visible, top, token and tracker.
    EXPECT_EQ(NimJni::S().banner, (NimBannerData{.tracker = 1, .top = true, .visible = false, .token = "t"}));
}

TEST_F(NativeCallsTest, Ads)
{
    using enum KelAd::AdType;
    m_className = "com.Vesk.Vantrel.template.NimJni";
    Expect("launcheEcpm[]", KelAd::Launch);
    Expect(R"(enableEcpmPlacement["p",true])", [] { KelAd::EnablePlacement("p", true); });
    Expect(R"(enablePlacementSubs["p"])", [] { KelAd::EnablePlacementSubs("p"); });
    // The grades are unsigned: all bits set must arrive as 4294967295 and not as -1. The platforms
    // in the next call are signed and keep their -1.
    Expect(R"(hasAdWithGrades[4294967295,"p"])", [] { KelAd::HasAdWithGrades(~0u, "p"); });
    Expect(R"(hasAdWithPlatforms["p",-1])", [] { KelAd::HasAdWithPlatforms("p", -1); });
    // Ad types travel as numbers, 8 for an interstitial and 16 for a rewarded video in the next
    // call.
    Expect("cacheCount[8]", [] { KelAd::AdCacheCount(Interstitial); });
    Expect("cacheCountWithGrades[16,3]", [] { KelAd::AdCacheCountWithGrades(RewardedVideo, 3); });
    Expect(R"(showAdWithPlatforms["t","p",5])", [] { KelAd::ShowAdWithPlatforms("t", "p", 5); });
    Expect(R"(showVideoOnly["t"])", [] { KelAd::ShowVideoOnly("t"); });
    Expect(R"(showADMobInterstitialOnly["t","p"])", [] { KelAd::ShowADMobInterstitialOnly("t", "p"); });
    // The wrapper takes "p" after the four numbers, but the native method wants it second.
    Expect(
        R"(showBbanner["t","p",1.5,2.5,3.5,4.5,true])", [] { KelAd::ShowBbanner("t", 1.5, 2.5, 3.5, 4.5, "p", true); });
    Expect(R"(hideBbanner["p",false])", [] { KelAd::HideBbanner("p", false); });
    Expect(R"(resumeBbanner["p","t"])", [] { KelAd::ResumeBbanner("p", "t"); });
    Expect("hasNativeAd[]", KelAd::HasNativeAd);
    Expect("setNativeAdRect[1.5,2.5,3.5,4.5]", [] { KelAd::SetNativeAdRect(1.5, 2.5, 3.5, 4.5); });
    Expect(R"(showNativeAd["theme","t"])", [] { KelAd::ShowNativeAd("theme", "t"); });
    Expect("hideNativeAd[true]", [] { KelAd::HideNativeAd(true); });
    Expect("isAdPresent[]", KelAd::IsAdPresent);
    Expect("needConsent[]", KelAd::NeedConsent);
}

TEST_F(NativeCallsTest, TheMakersServices)
{
    m_className = "com.Brimlo.vantrelgameshow.VantrelGameShow";
    // Declared with the bridge's other calls, yet it goes to this class and not to the bridge's
    // own.
    Expect("getServerTime[]", NimJni::GetServerTime);
    Expect("cacheBanner[]", KelCB::CacheBanner);
    Expect("cacheMore[]", KelCB::CacheMoreGames);
    Expect("hasMore[true]", [] { KelCB::HasMoreGames(true); });

    m_className = "com.Brimlo.vantrelgameshow.VantrelSta";
    // The log masks keys, so these lines show where a key is passed but not that its value is the
    // one given.
    Expect(R"(start["***"])", [] { KelSta::Start("key"); });
    Expect(R"(startV2["***","device","ab","v","x"])", [] { KelSta::Start("key", "device", "ab", "v", "x"); });
    Expect("getAppOpenDays[]", KelSta::GetAppOpenDays);
    Expect("getAppOpenDaysCont[]", KelSta::GetAppOpenDaysCont);
    Expect("getCountryCode[]", KelSta::GetCountryCode);
    Expect("getToken[1,2]", [] { KelSta::GetToken(1, 2); });
    // KelSta numbers its ad types in its own way: a rewarded video is 3 here and 16 in KelAd. The
    // two enums must not be swapped.
    Expect(
        R"(onAdPresentByToken["t",3,false])", [] { KelSta::OnAdPresent("t", KelSta::AdType::Rewardedvideo, false); });
    Expect(R"(onPlayLevel[1,"x"])", [] { KelSta::OnPlayLevel(1, "x"); });
    Expect(R"(onLevelEnd[1,true,2,"x"])", [] { KelSta::OnLevelEnd(1, true, 2, "x"); });
    Expect(R"(onEvent[1,2,"x"])", [] { KelSta::OnEvent(1, 2, "x"); });
    Expect(R"(onUserData["x"])", [] { KelSta::OnUserData("x"); });
    Expect(R"(logTestData["x"])", [] { KelSta::LogTestData("x"); });
    // A key is masked inside a JSON text too. The argument is itself a string, hence the escaped
    // quotes in the expected line.
    Expect(R"(logTestData["{\"appId\":\"***\"}"])", [] { KelSta::LogTestData(R"({"appId":"key"})"); });

    m_className = "com.Brimlo.vantrelgameshow.VantrelCloud";
    Expect(R"(start["***"])", [] { KelCloud::Start("key"); });
    Expect(R"(pushDeviceData["device","x"])", [] { KelCloud::PushDeviceData("device", "x"); });

    m_className = "com.Brimlo.vantrelgameshow.AppConfig";
    Expect(R"(getGameFunctionSettingBool["k",true])", [] { RynAppConfig::GetGameFunctionSettingBool("k", true); });

    m_className = "com.Vesk.Vantrel.VeskGame";
    // The native name differs from the wrapper's. The level calls below also differ from KelSta's
    // of the same name: OnPlayLevel takes two numbers here and one there.
    Expect(R"(onGameEvent["launch"])", [] { KelGamePlugin::SendGameState("launch"); });
    Expect("getAccountId[]", KelGamePlugin::GetAccountId);
    Expect(R"(onPlayLevel[1,2,"x"])", [] { KelGamePlugin::OnPlayLevel(1, 2, "x"); });
    Expect(R"(onExitLevel[1,2,"x"])", [] { KelGamePlugin::OnExitLevel(1, 2, "x"); });
    Expect(R"(onLevelEnd[1,true,2,"x"])", [] { KelGamePlugin::OnLevelEnd(1, true, 2, "x"); });
    Expect("onUserLevel[4]", [] { KelGamePlugin::OnUserLevel(4); });
}

TEST_F(NativeCallsTest, SharingAndPermissions)
{
    // The album calls are given a file that exists, while the system's share sheet gets plain
    // words.
    const std::string file = m_folder / "file";
    Files::Write(file, "bytes");

    m_className = "com.Vesk.Vantrel.template.VeskShare";
    Expect(R"(shareViaOS["text","url","image"])", [] { KelVeskShare::ShareViaOS("text", "url", "image"); });
    // The path goes into the expected JSON as it is, so the folder's name must hold nothing that
    // JSON would escape.
    Expect("shareViaAlbum[\"" + file + "\"]", [&] { KelVeskShare::ShareViaAlbum(file); });
    Expect("shareVideoViaAlbum[\"" + file + R"(","video"])", [&] { KelVeskShare::ShareVideoViaAlbum(file, "video"); });

    m_className = "com.Vesk.Vantrel.Permissions";
    Expect(R"(hasPermission["p"])", [] { KelPermissions::HasPermission("p"); });
    Expect(R"(requestPermissions["p"])", [] { KelPermissions::RequestPermissions("p"); });
    // The permission's name is dropped, as the native method takes no arguments.
    Expect("goSettings[]", [] { KelPermissions::OpenSetting("p"); });
}

TEST_F(NativeCallsTest, AnalyticsAndAttribution)
{
    m_className = "com.Vesk.Vantrel.template.VeskFB";
    Expect("isLogin[]", KelFacebook::IsLogin);
    Expect(R"(fetchFriends[0,"x"])", [] { KelFacebook::FetchFriends(0, "x"); });
    Expect(R"(logEvent["e","x"])", [] { KelFacebook::LogEvent("e", "x"); });

    m_className = "com.Vesk.Vantrel.template.VeskFirebase";
    Expect(R"(analyticsLogEvent["e","x"])", [] { KelFirebase::AnalyticsLogEvent("e", "x"); });

    m_className = "com.Vesk.Vantrel.VeskAdjust";
    Expect("adjustGetAdid[]", SDKAdjust::AdjustGetAdid);
    Expect("adjustGetAttribution[]", SDKAdjust::AdjustGetAttribution);
    Expect("adjustGetAttrNetwork[]", SDKAdjust::AdjustGetAttrNetwork);
    Expect("isOrganic[]", SDKAdjust::IsOrganic);
    Expect(R"(adjustTrackEvent["***"])", [] { SDKAdjust::AdjustTrackEvent("t"); });
    Expect(R"(adjustTrackEventCallback["***","x"])", [] { SDKAdjust::AdjustTrackEventCallback("t", "x"); });
    // Of the five arguments just the second, the token, is masked; the others are logged as given.
    Expect(R"(adjustTrackUrl["u","***","c","a","r"])", [] { SDKAdjust::AdjustTrackUrl("u", "t", "c", "a", "r"); });

    m_className = "com.Vantrel.sdk.TA";
    Expect("userEnable[true]", [] { SdkTA::Enable(true); });
    Expect("getDistinctId[]", SdkTA::GetDistinctId);
    Expect(R"(login["id"])", [] { SdkTA::Login("id"); });
    Expect(R"(track["e","x"])", [] { SdkTA::Track("e", "x"); });
    Expect(R"(setSuperProperties["x"])", [] { SdkTA::SetSuperProperties("x"); });
    Expect(R"(userSet["x"])", [] { SdkTA::UserSet("x"); });
    Expect(R"(userSetOnce["x"])", [] { SdkTA::UserSetOnce("x"); });

    m_className = "com.Vantrel.sdk.TrackingUtils";
    // An empty text is still passed as an argument and not left out.
    Expect(R"(setEvent["e",""])", [] { NimTrackingUtils::SetEvent("e", ""); });
    Expect("exitApp[]", NimTrackingUtils::ExitApp);
    // Besides the native call, ExitApp asks the app itself to quit, so it comes last in this test.
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(NativeCallsTest, SomeQuestionsNeverReachThePlugin)
{
    // An empty toast is dropped, and the tracking permission counts as granted without asking.
    // TakeCalls below shows that none of the three reached the plugin.
    NimJni::Toast("");
    EXPECT_TRUE(KelPermissions::HasPermission("NSUserTracking"));
    EXPECT_FALSE(KelPermissions::ShouldRequestPermission("NSUserTracking"));
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(NativeCallsTest, ANativeFailureReachesTheCaller)
{
    // A method the plugin does not know must throw and not pass for an empty answer.
    EXPECT_THROW(NativeClasses::kBridge.Call("noSuchMethod"), Error);

    // Without a plugin a call that needs one throws, while IsPausedByApp still has an answer.
    Native::S().SetPlugin(nullptr);
    EXPECT_THROW(KelAd::ShowVideoOnly("t"), Error);
    EXPECT_TRUE(NimJni::IsPausedByApp());
}

TEST_F(NativeCallsTest, InsetsAndTheBannerAreGivenInCanvasUnits)
{
    // The screen is twice the canvas in both directions, 1080 by 2400 pixels against 540 by 1200
    // units, so each pixel figure below is halved. Restart comes after the new size so that the
    // app starts with it.
    m_options.size = {1080, 2400};
    Restart();
    Scene::S().AddRoot("Canvas").SetSize({540, 1200});
    EXPECT_FALSE(NimJni::IsIphoneX());

    SetAnswer("getSafeAreaBottom", 100);
    // The answer goes by the inset at the bottom and not by the device's model: it was false until
    // the plugin gave an inset of 100.
    EXPECT_TRUE(NimJni::IsIphoneX());
    Device::S().safeArea = {0, 0, 1080, 2300};
    // The device's area of 2300 pixels is 1150 units high. The bottom inset of 100 pixels raises
    // the lower edge by 50, which leaves 1100 and keeps the upper edge at 1150.
    EXPECT_EQ(NimJni::GetSafetyArea(true), (Rect{0, 50, 540, 1100}));

    SetAnswer("getAdHeight", 150);
    // 150 pixels / 2 = 75 units.
    EXPECT_EQ(NimJni::GetAdHeight(), 75);
}

} // namespace
