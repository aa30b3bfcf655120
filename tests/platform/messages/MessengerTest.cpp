#include "engine/ui/Text.h"
#include "platform/bridge/Platform.h"
#include "platform/messages/MessageRoutes.h"
#include "platform/messages/MipVeskMessenger.h"
#include "platform/messages/TestInterstitial.h"
#include "platform/services/KelABTest.h"
#include "platform/services/KelCB.h"
#include "platform/services/KelGamePlugin.h"
#include "support/PluginTest.h"

#include <fmt/ranges.h>

namespace {

using namespace Engine;

template <class T>
std::string Shown(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return value.value_or("null");
    else
        return fmt::to_string(value);
}

class MessengerTest : public Testing::PluginTest {
protected:
    template <class... Params>
    void Hear(const std::string& name, Event<Params...>& event)
    {
        event.Add(this, [this, name](Params... params) {
            const std::vector<std::string> values{Shown(params)...};
            m_heard += fmt::format("{}({})", name, fmt::join(values, ","));
        });
    }

    void HearEverything()
    {
        MessengerEvents& events = MipVeskMessenger::Events();
        Hear("video", events.eventRewardedVideoResult);
        Hear("closed", events.eventInterstitialDismissed);
        Hear("shown", events.eventBbannerShown);
        Hear("alert", events.eventSystemAlert);
        Hear("prompt", events.eventShowPreAtt);
        Hear("setting", events.eventQueryNotificatonSetting);
        Hear("config", events.eventFirebaseRemoteConfig);
        Hear("link", events.eventFirebaseDynamicLink);
        Hear("currency", events.eventTapjoyAddCurrency);
        Hear("banner", events.eventBannerDidLoad);
        Hear("load", KelAd::S().eventLoad);
        Hear("present", KelAd::S().eventPresent);
        Hear("click", KelAd::S().eventClick);
        Hear("dismiss", KelAd::S().eventDismiss);
        Hear("reward", KelAd::S().eventReward);
        Hear("splash", KelAd::S().eventSplashAd);
        Hear("ab", KelABTest::S().eventReady);
        Hear("account", KelGamePlugin::S().eventAccountId);
        Hear("more", KelCB::S().eventReadyMore);
    }

    std::string m_heard;
};

TEST_F(MessengerTest, MessagesBecomeEvents)
{
    const struct {
        const char* message;
        const char* payload;
        const char* heard;
    } cases[] = {
        {"videoDismiss", "1", "video(true)"},
        {"videoDismiss", "yes", "video(false)"},
        {"videoDismiss", "2", ""},
        {"onInterstitialDismissed", "{}", "dismiss(8,null,null)closed({})"},
        {"onBbannerShown", "junk", "present(4,null,null)shown(junk)"},
        {"onNativeAdLoaded", R"({"token":"t","platform":"p"})", "load(32,t,p)"},
        {"onBannerClicked", R"({"token":5,"platform":"p"})", "click(1,null,p)"},
        {"onRewardedVideoCompleted", R"({"token":"t"})", "reward(16,t,null)"},
        {"onSplashAdDidDismissed", R"({"token":)", "dismiss(64,null,null)"},
        {"onSplashAdFinished", "", "splash()"},
        {"systemAlertDidDismiss", R"({"tag":"quit"})", "alert(quit,null)"},
        {"systemAlertDidDismiss", "{}", ""},
        {"onShowPreAtt", R"({"privacypolicy_on":1,"delay_time":0.5})", "prompt(true,0.5)"},
        {"onShowPreAtt", "[1,2]", ""},
        {"onQueryNotificatonSetting", "True", "setting(false)"},
        {"onFirebaseRemoteConfig", "0", "config(false)"},
        {"onFirebaseRemoteConfig", "true", ""},
        {"onFirebaseDynamicLink", R"({"matchType":3,"url":"u"})", "link(3,u)"},
        {"onFirebaseDynamicLink", R"({"url":"u"})", ""},
        {"addTapjoyCurrency", "25", "currency(25)"},
        {"addTapjoyCurrency", "99999999999", ""},
        {"onDataDidChange", R"({"key":"ab_code","data":7})", "ab(7)"},
        {"onDataDidChange", R"({"key":"account_id"})", "account()"},
        {"onDataDidChange", R"({"key":"other","data":"x"})", ""},
        {"moreDidRefresh", R"({"size":3,"caches":2})", "more(3,2)"},
        {"moreDidRefresh", "{}", ""},
        {"adDidLoad", "as it came", "banner(as it came)"},
    };
    HearEverything();
    for (const auto& each : cases) {
        SendMessage(each.message, each.payload);
        EXPECT_EQ(std::exchange(m_heard, ""), each.heard) << each.message << " " << each.payload;
    }
}

TEST_F(MessengerTest, NoPayloadCanHurt)
{
    std::vector<std::string> messages = {"systemAlertDidDismiss", "onShowPreAtt", "onFirebaseDynamicLink",
        "addTapjoyCurrency", "onDataDidChange", "moreDidRefresh"};
    for (const auto& route : MessageRoutes::kToAds)
        messages.emplace_back(route.message);
    const std::string payloads[] = {"", "   ", "null", "{\xff\xfe}", std::string(5000, '[') + std::string(5000, ']'),
        R"({"key":"ab_code","data":1e300,"size":-1e300,"delay_time":1e300,"matchType":1e300,"url":[]})"};

    HearEverything();
    for (const std::string& message : messages)
        for (const std::string& payload : payloads)
            EXPECT_NO_THROW(SendMessage(message, payload)) << message;
}

TEST_F(MessengerTest, WhatNobodyTakesIsLoggedWithoutItsPayload)
{
    SendMessage("addTapjoyCurrency", "5");
    SendMessage("onNewLogin", "secret");
    EXPECT_TRUE(Logged("addTapjoyCurrency is missing!"));
    EXPECT_TRUE(Logged("onNewLogin"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(MessengerTest, TheReceiverOutlivesScenesAndIsGoneAtQuit)
{
    const Ref<MipVeskMessenger> receiver = Platform::VeskMessenger();
    Scene::S().Define("next", [] {});
    Scene::S().Load("next");
    Tick();
    EXPECT_EQ(Platform::VeskMessenger(), receiver.Get());

    SendMessage("onAppQuit");
    EXPECT_TRUE(App().IsQuitRequested());
    App().stopped.Add(this, [] { Platform::Init(); });
    Quit();
    EXPECT_TRUE(Logged("VeskMessenger Init Failed!"));
}

TEST_F(MessengerTest, TheTestWindowClosesLikeAnInterstitial)
{
    const Ref<Node> node = Scene::S().AddRoot("Window");
    Text& text = node->Add<Text>();
    auto& window = node->Add<TestInterstitial>(text);
    window.token = "7-1";
    Tick();
    EXPECT_EQ(text.GetText(), "Token: 7-1");

    HearEverything();
    window.OnClose();
    Tick();
    EXPECT_EQ(m_heard, "dismiss(8,null,null)closed(7-1)");
    EXPECT_FALSE(node);
}

} // namespace
