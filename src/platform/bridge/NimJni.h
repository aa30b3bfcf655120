#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

class NimJni_Android {
    static constexpr NativeClass kNative = NativeClasses::kBridge;

public:
    static void DoInitSdk() { kNative.Call("doInitSdk"); }
    static void CacheStartInterstitial() { kNative.Call("cacheStartInterstitial"); }
    static void GotoRateApp() { kNative.Call("gotoRateApp"); }
    static void ShowPrivacyPolicy() { kNative.Call("showPrivacyPolicy"); }
    static bool IsTestOn(std::string_view key) { return kNative.Call<bool>("isTestOn", key); }

    static std::string GetAppVersion() { return kNative.Call<std::string>("getAppVersion"); }
    static int GetAppVersionCode() { return kNative.Call<int>("getAppVersionCode"); }
    static std::string GetAppId() { return kNative.Call<std::string>("getAppID"); }
    static std::string GetBundleDisplayName() { return kNative.Call<std::string>("getBundleDisplayName"); }
    static std::string GetDeviceId() { return kNative.Call<std::string>("getDeviceId"); }
    static std::string GetCountryCode() { return kNative.Call<std::string>("getCountryCode"); }
    /// Screen pixels.
    static int GetSafeAreaBottom() { return kNative.Call<int>("getSafeAreaBottom"); }
    /// Unix seconds.
    static double GetServerTime() { return NativeClasses::kPromotion.Call<double>("getServerTime"); }

    static void DoNotificationAuthorization() { kNative.Call("doNotificationAuthorization"); }
    /// Replaces a pending notification of the same id.
    static void SetNotification(std::string_view body, std::string_view title, int seconds, int nid)
    {
        kNative.Call("setNotificationNew", body, title, seconds, nid);
    }
    static void CancelNotification(int nid) { kNative.Call("cancelNotificationNew", nid); }

protected:
    static void ShowAD(bool show, bool top, std::string_view token, int tracker)
    {
        kNative.Call("showAD", show, top, tracker, token);
    }
    static float GetAdHeight() { return kNative.Call<float>("getAdHeight"); }
    static void Toast(std::string_view message) { kNative.Call("toast", message); }
};

/// A request for the bottom banner.
struct NimBannerData {
    /// A `RynStaBannerTracker`.
    int tracker = 0;
    bool top = false;
    bool visible = false;
    std::string token;

    bool operator==(const NimBannerData&) const = default;
};

/// The bridge to the platform: application and device, safe area, test switches, toasts, notifications and the banner.
class NimJni : public NimJni_Android, public Engine::Service<NimJni> {
public:
    static void ShowAD(bool show, bool top, const std::string& token, int tracker);
    /// Canvas units.
    static float GetAdHeight();
    /// An empty message shows nothing.
    static void Toast(std::string_view message);

    /// The screen has a notch or any other inset.
    static bool IsIphoneX();
    /// Always in canvas units, and `y` is the inset from the top.
    static Engine::Rect GetSafetyArea(bool scaled = true);
    static bool IsLowEndDevice() { return false; }

    /// The game itself has handed the screen to an ad, a share sheet or a prompt. The screen manager clears it when the
    /// game comes back.
    static bool IsPausedByApp() { return S().sIsPausedByApp; }
    static void SetIsPausedByApp(bool isPaused) { S().sIsPausedByApp = isPaused; }

    bool sIsPausedByApp = false;
    /// The last request.
    NimBannerData banner;
};
