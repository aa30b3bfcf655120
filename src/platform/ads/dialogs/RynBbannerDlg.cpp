/*
 * Shows the big banner at a node's place on the screen. One flag records the hold, so a second
 * hide does nothing.
 */
#include "platform/ads/dialogs/RynBbannerDlg.h"

#include "platform/ads/ADMgr.h"
#include "platform/ads/dialogs/RynUI.h"

using Palwick::ADMgr;

void RynBbannerDlg::ShowBbannerAd(const Engine::Node* slot, int adId)
{
    if (!slot) return;
    // The bottom banner stays away until the dialog is disabled, even after HideBbannerAd.
    ForceHideAD();
    m_shouldHideBbannerAd = true;
    const Engine::Rect rect = RynUI::ToScreenRect(*slot);
    ADMgr::S().ShowBbanner(adId, rect.x, rect.y, rect.width, rect.height);
}

void RynBbannerDlg::HideBbannerAd()
{
    if (std::exchange(m_shouldHideBbannerAd, false)) ADMgr::S().HideBbanner();
}

void RynBbannerDlg::OnDestroy()
{
    HideBbannerAd();
    RynDialog::OnDestroy();
}

void RynBbannerDlg::OnCovered()
{
    ADMgr::S().PauseBbanner();
}

void RynBbannerDlg::OnUncovered()
{
    ADMgr::S().ResumeBbanner();
}
