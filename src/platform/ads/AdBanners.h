#pragma once

#include "platform/ads/AdRules.h"
#include "platform/bridge/NimJni.h"

namespace Palwick {

/// The bottom banner, and the big banner or native ad in a rectangle. Pauses of either nest, up to four deep.
class AdBanners {
public:
    static void ShowBanner(int adId);
    static void HideBanner();
    void PauseBanner();
    void ResumeBanner();

    /// In screen pixels.
    void ShowBbanner(int adId, float x, float y, float w, float h);
    void HideBbanner();
    void PauseBbanner();
    void ResumeBbanner();

private:
    class Pauses {
    public:
        /// True for the first pause, and for the resume that ends the last.
        bool Enter() { return m_depth < kDeepest && m_depth++ == 0; }
        bool Leave() { return m_depth > 0 && --m_depth == 0; }

    private:
        static constexpr int kDeepest = 4;
        int m_depth = 0;
    };

    void ShowPausedBanner(bool show) const;

    /// The request that was in force when the banner was paused.
    NimBannerData m_bannerData;
    Pauses m_bannerPauses;
    Pauses m_bbannerPauses;
    AdType m_currentBBannerType = AdType::None;
};

} // namespace Palwick
