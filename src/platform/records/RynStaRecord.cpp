/*
 * Reports how far a player has come and which ads were seen. Levels and days are compared with
 * fixed lists, and a number on a list becomes an event name such as "level5" or "day7" that goes
 * to several services. The count of days last handled is kept in the preferences, so that opening
 * the game again on the same day reports nothing new. Ads are tracked only for installs from
 * Facebook.
 */
#include "platform/records/RynStaRecord.h"

#include "framework/storage/PlayerPrefsMgr.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/records/AttributionToken.h"
#include "platform/services/KelFacebook.h"
#include "platform/services/KelFirebase.h"
#include "platform/services/NimTrackingUtils.h"
#include "platform/services/SDKAdjust.h"

#include <fmt/format.h>

#include <span>

using namespace Zeltor;

namespace {

constexpr std::string_view kLastOpenDaysKey = "RynStaRecord_lastOpenDays";
constexpr int kNoLevel = -1;

// Level 3 is only in this list, level 2 only in the next, and level 5 in both, so it goes to all
// four services. A number added here or to the login list also needs an attribution token, or that
// one service is left out.
constexpr std::array kLevelMilestones = {3, 5, 10, 20, 30, 50};
constexpr std::array kTrackingMilestones = {2, 5, 10, 20};
constexpr std::array kLoginMilestones = {2, 3, 4, 5, 6, 7, 8, 9, 10, 14};

bool IsAmong(std::span<const int> milestones, int number)
{
    return std::ranges::find(milestones, number) != milestones.end();
}

void Track(std::string_view eventName)
{
    if (const std::string token = AttributionToken(eventName); !token.empty()) SDKAdjust::AdjustTrackEvent(token);
}

// The two analytics services get the event in any case, attribution only when it has a token for
// the name.
void ReportMilestone(const std::string& eventName)
{
    KelFacebook::LogEvent(eventName, "");
    KelFirebase::AnalyticsLogEvent(eventName, "");
    Track(eventName);
}

void TrackForSocialInstall(std::string_view eventName)
{
    if (SDKAdjust::IsFacebookNetwork()) Track(eventName);
}

} // namespace

void RynStaRecord::ReportEvent(int eventID, std::string_view jsonParamName, std::string_view extra)
{
    if (jsonParamName.empty() || extra.empty()) return;
    KelSta::OnEvent(eventID, kNoLevel, Json::MakeObject({{std::string(jsonParamName), extra}}).Text());
}

void RynStaRecord::OnEventLevelPassed(int levelId)
{
    const std::string eventName = fmt::format("level{}", levelId);
    if (IsAmong(kLevelMilestones, levelId)) ReportMilestone(eventName);
    if (IsAmong(kTrackingMilestones, levelId)) NimTrackingUtils::SetEvent(eventName, "");
}

void RynStaRecord::OnEventAppOpen()
{
    const int days = KelSta::GetAppOpenDays();
    // The stored count changes on each new count, milestone or not. It is written after the
    // report, so a run that ends between the two reports again and loses nothing.
    if (days == LastOpenDays()) return;
    OnEventLogin(days, KelSta::GetAppOpenDaysCont());
    SetLastOpenDays(days);
}

void RynStaRecord::OnEventLogin(int days, int /*daysCont*/)
{
    if (IsAmong(kLoginMilestones, days)) ReportMilestone(fmt::format("day{}", days));
}

int RynStaRecord::LastOpenDays()
{
    return PlayerPrefsMgr::GetInt(kLastOpenDaysKey);
}

void RynStaRecord::SetLastOpenDays(int days)
{
    // Spares a write to storage when nothing has changed.
    if (days == LastOpenDays()) return;
    PlayerPrefsMgr::SetInt(kLastOpenDaysKey, days, true);
    PlayerPrefsMgr::Save();
}

void RynStaRecord::OnEventAdPresent(KelSta::AdType adType)
{
    // The type is checked before the network, and types other than these two are ignored.
    if (adType == KelSta::AdType::Interstitial) TrackForSocialInstall("socialInterstitial");
    if (adType == KelSta::AdType::Banner) TrackForSocialInstall("socialBanner");
}

void RynStaRecord::OnEventAdRewarded(KelSta::AdType adType)
{
    if (adType == KelSta::AdType::Rewardedvideo) TrackForSocialInstall("socialVideo");
}

void RynStaRecord::ShowAD(bool show, bool top, const std::string& token, RynStaBannerTracker tracker)
{
    // The tracker crosses to the native side as its position in the enum, 0 for `Banner` to 2 for
    // `SpreadBanner`, so the order of its members matters.
    NimJni::ShowAD(show, top, token, static_cast<int>(tracker));
}

void RynStaRecord::ShowNativeAd(std::string_view theme, std::string_view token)
{
    KelAd::ShowNativeAd(theme, token);
}
