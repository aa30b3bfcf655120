/*
 * Shows, hides and pauses two independent banner areas. The bottom banner goes through
 * RynStaRecord, and a pause keeps a copy of its request so that resuming can repeat it. The big
 * area holds either a big banner or a native ad, as AdRules decides, and the kind chosen at
 * showing steers the later pause and resume. Each area counts its own pauses, so only the
 * outermost pair reaches the native side.
 */
#include "platform/ads/AdBanners.h"

#include "framework/config/RynGameConfig.h"
#include "platform/ads/KelAd.h"
#include "platform/records/RynStaRecord.h"

namespace Palwick {

namespace {

constexpr int kNativeAdPlacement = 22;
constexpr int kNativeTheme = 2;

} // namespace

void AdBanners::ShowBanner(int adId)
{
    RynStaRecord::ShowAD(true, false, AdRules::TokenOf(adId), RynStaBannerTracker::Banner);
}

void AdBanners::HideBanner()
{
    RynStaRecord::ShowAD(false, false, "", RynStaBannerTracker::Banner);
}

void AdBanners::PauseBanner()
{
    if (!m_bannerPauses.Enter()) return;
    // Copied before hiding, because ShowPausedBanner reads this copy both now and on resume.
    m_bannerData = NimJni::S().banner;
    ShowPausedBanner(false);
}

void AdBanners::ResumeBanner()
{
    if (m_bannerPauses.Leave()) ShowPausedBanner(true);
}

void AdBanners::ShowBbanner(int adId, float x, float y, float w, float h)
{
    // Stored even when the answer is CoolDownTime or None; nothing is shown then, and pausing and
    // resuming find no kind to act on.
    m_currentBBannerType = AdRules::GetBBannerType(adId);
    if (m_currentBBannerType == AdType::Native) {
        KelAd::SetNativeAdRect(x, y, w, h);
        const std::string theme = RynGameConfig::Current().GetNativeThemeById(kNativeTheme).value_or("");
        // The native ad takes its token from its own fixed placement, not from adId.
        KelAd::ShowNativeAd(theme, AdRules::TokenOf(kNativeAdPlacement));
    } else if (m_currentBBannerType == AdType::BBanner) {
        KelAd::ShowBbanner(AdRules::TokenOf(adId), x, y, w, h, AdRules::PlacementOf(AdType::BBanner), true);
    }
}

void AdBanners::HideBbanner()
{
    // Both kinds are hidden whichever is up, and the kind is then reset so that a later resume
    // does not bring the ad back.
    KelAd::HideBbanner(AdRules::PlacementOf(AdType::BBanner), true);
    KelAd::HideNativeAd(true);
    m_currentBBannerType = AdType::None;
}

void AdBanners::PauseBbanner()
{
    if (!m_bbannerPauses.Enter()) return;
    // Passes false where HideBbanner passes true for cleaning up, and keeps the current kind,
    // which ResumeBbanner needs.
    if (m_currentBBannerType == AdType::Native) KelAd::HideNativeAd(false);
    if (m_currentBBannerType == AdType::BBanner) KelAd::HideBbanner(AdRules::PlacementOf(AdType::BBanner), false);
}

void AdBanners::ResumeBbanner()
{
    if (!m_bbannerPauses.Leave()) return;
    if (m_currentBBannerType == AdType::Native) KelAd::ShowNativeAd("", "");
    if (m_currentBBannerType == AdType::BBanner) KelAd::ResumeBbanner(AdRules::PlacementOf(AdType::BBanner), "");
}

void AdBanners::ShowPausedBanner(bool show) const
{
    const auto tracker = static_cast<RynStaBannerTracker>(m_bannerData.tracker);
    // A banner that was not visible when paused is neither hidden nor shown again.
    if (m_bannerData.visible) RynStaRecord::ShowAD(show, m_bannerData.top, m_bannerData.token, tracker);
}

} // namespace Palwick
