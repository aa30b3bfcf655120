/*
 * Stands between the game and the native ads library. Show calls go out with the coming pause
 * flagged first, and messages come back as JSON text that is parsed and raised as events on the
 * KelAd service. The consent step is kept in Preferences, which store that the question was
 * answered but not what the answer was.
 */
#include "platform/ads/KelAd.h"

#include "engine/storage/Preferences.h"
#include "framework/util/JsonHelper.h"
#include "platform/bridge/NimJni.h"
#include "platform/bridge/Platform.h"
#include "platform/messages/MipVeskMessenger.h"

using namespace Zeltor;

namespace {

constexpr std::string_view kConsentKey = "ad_gdpr";
// Serves as the default for a missing key; nothing here writes it.
constexpr int kNeverAsked = -1;
constexpr int kAnswered = 1;

void MarkConsentAnswered()
{
    Preferences::SetInt(kConsentKey, kAnswered);
    Preferences::Save();
}

void Raise(const KelAd::AdEvent& event, KelAd::AdType adType, const std::string& message)
{
    KelAd::OptionalText token;
    KelAd::OptionalText platform;
    // The parse result is not looked at, so the event is raised even when the message names
    // neither token nor platform.
    KelAd::ParseAdMessage(message, token, platform);
    event(adType, token, platform);
}

} // namespace

void KelAd::ShowAdWithPlatforms(std::string_view token, std::string_view placement, int64_t platforms)
{
    // Set before the native call, because the ad can pause the game as soon as it opens. The base
    // class keeps its own version protected, so outside callers pass through here.
    NimJni::SetIsPausedByApp(true);
    KelAd_Android::ShowAdWithPlatforms(token, placement, platforms);
}

void KelAd::ShowVideoOnly(std::string_view token)
{
    NimJni::SetIsPausedByApp(true);
    KelAd_Android::ShowVideoOnly(token);
}

void KelAd::ShowADMobInterstitialOnly(std::string_view token, std::string_view placement)
{
    NimJni::SetIsPausedByApp(true);
    KelAd_Android::ShowADMobInterstitialOnly(token, placement);
}

bool KelAd::HasConsent()
{
    return Preferences::GetInt(kConsentKey, kNeverAsked) == kAnswered;
}

bool KelAd::NeedConsent()
{
    // A stored answer settles it without a native call.
    return !HasConsent() && KelAd_Android::NeedConsent();
}

void KelAd::ShowConsent()
{
    // The question comes before the platform is started, and its answer needs somebody to take it.
    Platform::VeskMessenger();
    MipVeskMessenger::Events().eventConsentDismiss.AddOnce(&OnConsentDismissMessage);
    KelAd_Android::ShowConsent();
}

void KelAd::OnAppUpdate()
{
    // Writes the same mark as a real answer, so NeedConsent is false from then on. An existing
    // answer is left alone.
    if (Preferences::GetInt(kConsentKey, kNeverAsked) == kNeverAsked) MarkConsentAnswered();
}

void KelAd::OnConsentDismissMessage(const std::string& message)
{
    MipVeskMessenger::Events().eventConsentDismiss.Remove(&OnConsentDismissMessage);
    // Marked before the event is raised, so a listener that calls HasConsent already gets true.
    // The player's choice travels only in the event: "1" is yes, anything else is no.
    MarkConsentAnswered();
    S().eventConsentDimiss(message == "1");
}

bool KelAd::ParseAdMessage(const std::string& message, OptionalText& token, OptionalText& platform)
{
    const Json object = JsonHelper::ToObject(message);
    token = object["token"].AsString();
    platform = object["platform"].AsString();
    return token || platform;
}

void KelAd::OnAdLoadMessage(AdType adType, const std::string& message)
{
    // ADMgr listens to this to announce that a rewarded video or interstitial may now be
    // available.
    Raise(S().eventLoad, adType, message);
}

void KelAd::OnAdPresentMessage(AdType adType, const std::string& message)
{
    Raise(S().eventPresent, adType, message);
}

void KelAd::OnAdClickMessage(AdType adType, const std::string& message)
{
    Raise(S().eventClick, adType, message);
}

void KelAd::OnAdDismissMessage(AdType adType, const std::string& message)
{
    // ADMgr closes the ad-break pop-up on this event.
    Raise(S().eventDismiss, adType, message);
}

void KelAd::OnAdRewardMessage(AdType adType, const std::string& message)
{
    Raise(S().eventReward, adType, message);
}

void KelAd::OnAdFinishedMessage(AdType adType)
{
    // Only the splash ad has a listener event for finishing; other kinds are ignored.
    if (adType == AdType::Splash) S().eventSplashAd();
}
