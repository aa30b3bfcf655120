#pragma once

#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

/// Every `extra` and `json` is the text of a JSON object, or "".
class KelSta_Android {
    static constexpr NativeClass kNative = NativeClasses::kStatistics;

public:
    enum class AdType { Banner, Hbanner, Interstitial, Rewardedvideo, Native, Spread, Bbanner, Splash };

    /// The days on which the game was opened, and how many of the last were in a row.
    static int GetAppOpenDays() { return kNative.Call<int>("getAppOpenDays"); }
    static int GetAppOpenDaysCont() { return kNative.Call<int>("getAppOpenDaysCont"); }

    static std::string GetToken(int adId, int levelId) { return kNative.Call<std::string>("getToken", adId, levelId); }
    static void OnAdPresent(std::string_view token, AdType adType, bool shown)
    {
        kNative.Call("onAdPresentByToken", token, static_cast<int>(adType), shown);
    }
    static void OnPlayLevel(int levelId, std::string_view extra) { kNative.Call("onPlayLevel", levelId, extra); }
    static void OnLevelEnd(int levelId, bool passed, int moves, std::string_view extra)
    {
        kNative.Call("onLevelEnd", levelId, passed, moves, extra);
    }
    static void OnEvent(int eventId, int levelId, std::string_view extra)
    {
        kNative.Call("onEvent", eventId, levelId, extra);
    }
    static void OnUserData(std::string_view json) { kNative.Call("onUserData", json); }
    static void LogTestData(std::string_view json) { kNative.Call("logTestData", json); }

protected:
    static void Start(std::string_view appId) { kNative.Call("start", appId); }
    static void Start(std::string_view appId, std::string_view deviceId, std::string_view abtest,
        std::string_view version, std::string_view extra)
    {
        kNative.Call("startV2", appId, deviceId, abtest, version, extra);
    }
    static std::string GetCountryCode() { return kNative.Call<std::string>("getCountryCode"); }
};

/// The statistics plugin. It also keeps the A/B version: the application's three numbers and then switches, as in
/// "1.0.0.1.0".
class KelSta : public KelSta_Android, public Engine::Service<KelSta> {
public:
    enum class NoticeType {
        DailyChallenge = 1,
        Wakeup,
        DailyReward,
        DailyTask,
        NextDayNoon,
        NormalNight,
        SaturdayNoon
    };

    static void Start(std::string_view appId);
    static void Start(std::string_view appId, std::string_view deviceId, std::string_view abtest,
        std::string_view version, std::string_view extra);
    static bool IsStarted() { return !S().sAppId.empty(); }
    static std::string GetAppId() { return S().sAppId; }

    static void SetABVersionByCloud(std::string_view abversion);
    static bool IsABVersionOn(int index);
    /// "" when the version has fewer than three parts.
    static std::string GetAppVersionOfABVersion();

    /// In lower case.
    static std::string GetCountryCode();
    /// The game was opened from a notification. This platform's plugin takes no such report.
    static void ClientPushAwoke(NoticeType /*type*/, double /*time*/, double /*awakeTime*/) {}

    std::string sAppId;
    std::string sAppVersion;
    std::string sABVersion;
    std::vector<std::string> sABVersionParts;
};
