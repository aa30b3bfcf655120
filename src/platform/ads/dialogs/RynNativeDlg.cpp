/*
 * Shares one native ad by counting the dialogs that hold it; each dialog adds at most one to the
 * count.
 */
#include "platform/ads/dialogs/RynNativeDlg.h"

#include "platform/ads/KelAd.h"

bool RynNativeDlg::HasNativeAd(bool reused)
{
    return (reused && Holders::S().refs > 0) || KelAd::HasNativeAd();
}

void RynNativeDlg::HoldNativeAd(Engine::Rect rect)
{
    m_rect = rect;
    if (!std::exchange(m_shouldHideNativeAd, true)) ++Holders::S().refs;
}

void RynNativeDlg::HideNativeAd()
{
    if (!std::exchange(m_shouldHideNativeAd, false)) return;
    // With another holder left and this dialog covered, the ad on screen may be that of a dialog
    // above, so it stays.
    const bool isShownAbove = --Holders::S().refs > 0 && IsCovered();
    if (!isShownAbove) KelAd::HideNativeAd(false);
}

void RynNativeDlg::OnDestroy()
{
    HideNativeAd();
    RynDialog::OnDestroy();
}

void RynNativeDlg::OnCovered()
{
    KelAd::HideNativeAd(false);
}

void RynNativeDlg::OnUncovered()
{
    KelAd::SetNativeAdRect(m_rect.x, m_rect.y, m_rect.width, m_rect.height);
    KelAd::ShowNativeAd("", "");
}
