/*
 * Carries an ad from request to outcome: the rules inherited from AdRules pick a kind, timers put
 * the ad-break pop-up ahead of the native show call, and dismissal events bring the result back to
 * the waiting listener. A video request can end as an interstitial, which then takes the
 * interstitial path but is paid out by a handler of its own. Listeners wait in lists that are
 * consumed from the back, one per outcome. An outcome ends by telling the fill listeners, as does
 * the loading of a rewarded video or interstitial.
 */
#include "platform/ads/ADMgr.h"

#include "engine/text/Localization.h"
#include "framework/config/RynGameConfig.h"
#include "framework/time/Timer.h"
#include "platform/ads/KelAd.h"
#include "platform/messages/MessengerEvents.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kVideoLoadingDuration = 0.6f;

void ShowAdBreak(float seconds)
{
    if (UIManager* ui = UIManager::Find()) ui->ShowPopup(eUIPopupClassName::ADBreak, {seconds});
}

void OnAdDismiss(KelAd::AdType type, const KelAd::OptionalText&, const KelAd::OptionalText&)
{
    // Banner and native dismissals arrive here too and must leave the pop-up alone.
    const bool wasFullScreen = type == KelAd::AdType::RewardedVideo || type == KelAd::AdType::Interstitial;
    if (wasFullScreen && UIManager::Exists()) UIManager::S().ClosePopup(eUIPopupClassName::ADBreak, false);
}

/// Empty when there is none.
template <class Listener>
Listener TakeLast(std::vector<std::pair<int, Listener>>& listeners)
{
    if (listeners.empty()) return {};
    // Taken off the list before the caller runs it, so a listener may add or remove listeners,
    // even under its own number, while it is being called.
    Listener last = std::move(listeners.back().second);
    listeners.pop_back();
    return last;
}

} // namespace

void ADMgr::OnSingletonInit()
{
    KelAd::S().eventDismiss.Add(&OnAdDismiss);
    // The library's AdType and the rules' AdType are separate enums, so the two kinds are
    // translated by name; loads of other kinds are not announced.
    KelAd::S().eventLoad.Add(this, [this](KelAd::AdType type, const KelAd::OptionalText&, const KelAd::OptionalText&) {
        if (type == KelAd::AdType::RewardedVideo) AnnounceFillChange(AdType::RewardedVideo);
        if (type == KelAd::AdType::Interstitial) AnnounceFillChange(AdType::Interstitial);
    });
}

bool ADMgr::ShowInterstitialAD(int adId, float loadingDuration)
{
    const AdType type = GetInterstitialADType(adId);
    if (type == AdType::None) {
        ReportNoFill(adId, AdType::Interstitial);
        KelAd::EnablePlacementSubs(PlacementOf(AdType::Interstitial));
    }
    if (type != AdType::Interstitial) return false;

    RynGameConfig& config = RynGameConfig::Current();
    // Two timed steps follow: with a placement delay of 2 and a loading duration of 0.3, the
    // pop-up opens at 2 and the ad is requested at 2.3. Token and filter are captured by value
    // now, so they stay those of the request.
    const Action present(this, [this, token = TokenOf(adId), filter = config.GetAdPlatformFilter(adId)] {
        PresentInterstitial(token, filter);
    });
    const auto startLoading = [present, loadingDuration] {
        Timer::S().Post2Really(present, loadingDuration);
        ShowAdBreak(loadingDuration);
    };
    Timer::S().Post2Really({this, startLoading}, config.GetAdDelay(adId));
    // Noted at the request and not when the ad appears, so the cool-down already runs while the
    // timers wait.
    NoteShown(adId, AdType::Interstitial);
    // The substitute is left out because ShowVideoAD counts it as a video.
    if (adId != kVideoSubstitute) Player::total_fs_ad_time.Add();
    return true;
}

bool ADMgr::ShowVideoAD(int adId, bool showNoAdAlert)
{
    const AdType type = GetVideoADType(adId);
    if (type == AdType::None) {
        ReportNoFill(adId, AdType::RewardedVideo);
        KelAd::EnablePlacementSubs(PlacementOf(AdType::RewardedVideo));
    }
    if (type == AdType::RewardedVideo) {
        ShowAdBreak(kVideoLoadingDuration);
        Timer::S().Post2Really({this, [token = TokenOf(adId)] { KelAd::ShowVideoOnly(token); }}, kVideoLoadingDuration);
    } else if (type != AdType::Interstitial) {
        if (showNoAdAlert) UIManager::S().ShowMessage(Term("Warning"), "video is not available");
        return false;
    } else if (!ShowInterstitialAD(kVideoSubstitute, kVideoLoadingDuration)) {
        // The interstitial path asks the rules again, for the substitute's placement, and can
        // still refuse. No alert is shown in that case.
        return false;
    }
    ListenForVideo(type);
    NoteShown(adId, AdType::RewardedVideo);
    Player::total_rv_ad_time.Add();
    return true;
}

void ADMgr::AddRewardVideoListener(int adId, OnRewardVideoCallback listener)
{
    // Removing first also moves a repeated placement to the back: with 5 and 7 waiting, adding 5
    // again leaves 7, 5, and the next outcome goes to 5.
    RemoveRewardVideoListener(adId);
    m_allRewardVideoListeners.emplace_back(adId, std::move(listener));
}

void ADMgr::RemoveRewardVideoListener(int adId)
{
    std::erase_if(m_allRewardVideoListeners, [adId](const auto& entry) { return entry.first == adId; });
}

void ADMgr::AddIntersititialListener(int adId, Action listener)
{
    RemoveIntersititialListener(adId);
    m_allInterstitialListeners.emplace_back(adId, std::move(listener));
}

void ADMgr::RemoveIntersititialListener(int adId)
{
    std::erase_if(m_allInterstitialListeners, [adId](const auto& entry) { return entry.first == adId; });
}

int ADMgr::AddAdFillChangedListener(OnAdFillChangedCallback listener)
{
    // Ids only count up, so an old id kept after removal does not come to name a later listener.
    m_allAdFillListeners[++m_currentAdFillListenerID] = std::move(listener);
    return m_currentAdFillListenerID;
}

void ADMgr::PresentInterstitial(const std::string& token, int64_t filter)
{
    // Subscribed before the show call, so that the dismissal finds its handler in place.
    MessengerEvents::S().eventInterstitialDismissed.AddOnce({this, &ADMgr::OnInterstitialDismiss});
    if (filter == kAnyNetwork)
        KelAd::ShowADMobInterstitialOnly(token, PlacementOf(AdType::Interstitial));
    else
        KelAd::ShowAdWithPlatforms(token, PlacementOf(AdType::Interstitial), filter);
}

void ADMgr::ListenForVideo(AdType type)
{
    // Both handlers come off before at most one goes on, so repeated shows do not deliver an
    // outcome twice. Passing None just unsubscribes.
    MessengerEvents& events = MessengerEvents::S();
    events.eventRewardedVideoResult.Remove({this, &ADMgr::OnVideoDismiss});
    events.eventInterstitialDismissed.Remove({this, &ADMgr::OnInterstitialAltVideoDismiss});
    if (type == AdType::RewardedVideo) events.eventRewardedVideoResult.Add(this, &ADMgr::OnVideoDismiss);
    if (type == AdType::Interstitial)
        events.eventInterstitialDismissed.Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
}

void ADMgr::OnVideoDismiss(bool result)
{
    ListenForVideo(AdType::None);
    // The emptiness test has to come before TakeLast, which shortens the list. The count feeds the
    // daily cap in GetVideoADType, so it is raised before the fill listeners ask the rules again.
    if (result && !m_allRewardVideoListeners.empty()) DataManager::todayWatchVideoCount.Add();
    TakeLast(m_allRewardVideoListeners)(result, AdType::RewardedVideo);
    AnnounceFillChange(AdType::RewardedVideo);
}

void ADMgr::OnInterstitialAltVideoDismiss(const std::string&)
{
    ListenForVideo(AdType::None);
    // An interstitial reports no reward result, so its dismissal alone counts as a watched video
    // and pays out.
    DataManager::todayWatchVideoCount.Add();
    TakeLast(m_allRewardVideoListeners)(true, AdType::Interstitial);
    AnnounceFillChange(AdType::Interstitial);
}

void ADMgr::OnInterstitialDismiss(const std::string&)
{
    MessengerEvents::S().eventInterstitialDismissed.Remove({this, &ADMgr::OnInterstitialDismiss});
    TakeLast(m_allInterstitialListeners)();
    AnnounceFillChange(AdType::Interstitial);
}

void ADMgr::AnnounceFillChange(AdType type)
{
    std::erase_if(m_allAdFillListeners, [](const auto& entry) { return !entry.second; });
    // Walks a copy because a listener may add or remove others. One removed during the round is
    // skipped by the lookup, and one added waits for the next round.
    for (const auto& [id, listener] : std::map(m_allAdFillListeners))
        if (m_allAdFillListeners.contains(id)) listener(type);
}

} // namespace Palwick
