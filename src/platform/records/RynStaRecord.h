#pragma once

#include "platform/services/KelSta.h"

enum class RynStaBannerTracker { Banner, HBanner, SpreadBanner };

/// What the game reports about itself beside its analytics events: numbered records, and the milestones of pictures won
/// and days played.
class RynStaRecord {
public:
    /// Sends {jsonParamName: extra}, unless either is empty.
    static void ReportEvent(int eventID, std::string_view jsonParamName, std::string_view extra);

    static void OnEventLevelPassed(int levelId);
    /// No service asks for this.
    static void OnEventLevelEnd() {}

    /// Reports each count of days once.
    static void OnEventAppOpen();
    static void OnEventLogin(int days, int daysCont);
    static int LastOpenDays();
    static void SetLastOpenDays(int days);

    // Only installs that came from the social network report their ads, and none its clicks.
    static void OnEventAdPresent(KelSta::AdType adType);
    static void OnEventAdRewarded(KelSta::AdType adType);
    static void OnEventAdClick(KelSta::AdType /*adType*/) {}

    static void ShowAD(bool show, bool top, const std::string& token, RynStaBannerTracker tracker);
    static void ShowNativeAd(std::string_view theme, std::string_view token);
};
