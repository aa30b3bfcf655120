#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

/// `grades` and `platforms` are bit sets, rectangles are in screen pixels, and a placement is the ads library's name
/// for one: "fullscreen_0", "rewardedvideo_0", "bbanner_0", "native_0" or "banner_0".
class KelAd_Android {
    static constexpr NativeClass kNative = NativeClasses::kBridge;

public:
    enum class AdType {
        Unknown = 0,
        Banner = 1,
        Hbanner = 2,
        Bbanner = 4,
        Interstitial = 8,
        RewardedVideo = 16,
        Native = 32,
        Splash = 64,
    };

    static void Launch() { kNative.Call("launcheEcpm"); }
    static void EnablePlacement(std::string_view placement, bool enable)
    {
        kNative.Call("enableEcpmPlacement", placement, enable);
    }
    static void EnablePlacementSubs(std::string_view placement) { kNative.Call("enablePlacementSubs", placement); }

    static bool HasAdWithGrades(uint32_t grades, std::string_view placement)
    {
        return kNative.Call<bool>("hasAdWithGrades", grades, placement);
    }
    static bool HasAdWithPlatforms(std::string_view placement, int64_t platforms)
    {
        return kNative.Call<bool>("hasAdWithPlatforms", placement, platforms);
    }
    static int AdCacheCount(AdType adType) { return kNative.Call<int>("cacheCount", static_cast<int>(adType)); }
    static int AdCacheCountWithGrades(AdType adType, uint32_t grades)
    {
        return kNative.Call<int>("cacheCountWithGrades", static_cast<int>(adType), grades);
    }
    static bool IsAdPresent() { return kNative.Call<bool>("isAdPresent"); }

    static void ShowBbanner(
        std::string_view token, float x, float y, float w, float h, std::string_view placement, bool opengl)
    {
        kNative.Call("showBbanner", token, placement, x, y, w, h, opengl);
    }
    static void HideBbanner(std::string_view placement, bool clean) { kNative.Call("hideBbanner", placement, clean); }
    static void ResumeBbanner(std::string_view placement, std::string_view token)
    {
        kNative.Call("resumeBbanner", placement, token);
    }

    static bool HasNativeAd() { return kNative.Call<bool>("hasNativeAd"); }
    static void SetNativeAdRect(float x, float y, float w, float h) { kNative.Call("setNativeAdRect", x, y, w, h); }
    static void ShowNativeAd(std::string_view theme, std::string_view token)
    {
        kNative.Call("showNativeAd", theme, token);
    }
    static void HideNativeAd(bool cleanup) { kNative.Call("hideNativeAd", cleanup); }

protected:
    static void ShowAdWithPlatforms(std::string_view token, std::string_view placement, int64_t platforms)
    {
        kNative.Call("showAdWithPlatforms", token, placement, platforms);
    }
    static void ShowVideoOnly(std::string_view token) { kNative.Call("showVideoOnly", token); }
    static void ShowADMobInterstitialOnly(std::string_view token, std::string_view placement)
    {
        kNative.Call("showADMobInterstitialOnly", token, placement);
    }
    static bool NeedConsent() { return kNative.Call<bool>("needConsent"); }
    static void ShowConsent() { kNative.Call("showConsent"); }
};

/// The ads library: what is loaded, showing it, its messages as events, and the consent step of the first start.
class KelAd : public KelAd_Android, public Engine::Service<KelAd> {
public:
    using OptionalText = std::optional<std::string>;
    /// The kind of ad, the token that it was shown with, and its network.
    using AdEvent = Engine::Event<AdType, const OptionalText&, const OptionalText&>;

    // These three mark the coming pause as the game's own.
    static void ShowAdWithPlatforms(std::string_view token, std::string_view placement, int64_t platforms);
    static void ShowVideoOnly(std::string_view token);
    static void ShowADMobInterstitialOnly(std::string_view token, std::string_view placement);

    /// The question has been answered, either way.
    static bool HasConsent();
    static bool NeedConsent();
    static void ShowConsent();
    /// A player who comes from an older version is not asked.
    static void OnAppUpdate();

    // The receiver's part.
    static bool ParseAdMessage(const std::string& message, OptionalText& token, OptionalText& platform);
    static void OnAdLoadMessage(AdType adType, const std::string& message);
    static void OnAdPresentMessage(AdType adType, const std::string& message);
    static void OnAdClickMessage(AdType adType, const std::string& message);
    static void OnAdDismissMessage(AdType adType, const std::string& message);
    static void OnAdRewardMessage(AdType adType, const std::string& message);
    static void OnAdFinishedMessage(AdType adType);
    static void OnConsentDismissMessage(const std::string& message);

    AdEvent eventLoad;
    AdEvent eventPresent;
    AdEvent eventClick;
    AdEvent eventDismiss;
    AdEvent eventReward;
    /// Whether consent was given.
    Engine::Event<bool> eventConsentDimiss;
    Engine::Event<> eventSplashAd;
};
