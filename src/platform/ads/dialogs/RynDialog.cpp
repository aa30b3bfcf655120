/*
 * Announces dialogs on one shared event. While a dialog holds an ad, others starting and ending
 * move its count, and leaving or reaching zero covers or uncovers it.
 */
#include "platform/ads/dialogs/RynDialog.h"

#include "platform/ads/ADMgr.h"

using Palwick::ADMgr;

void RynDialog::ForceHideAD()
{
    // One that is not running pauses the banner when it is enabled.
    if (!std::exchange(m_hideAD, true) && IsRunning()) ADMgr::S().PauseBanner();
}

void RynDialog::OnEnable()
{
    if (m_hideAD) ADMgr::S().PauseBanner();
}

void RynDialog::OnStart()
{
    UIDialog::OnStart();
    EventMessage()(*this, kStart);
    EventMessage().Add(this, &RynDialog::OnDialogMessage);
}

void RynDialog::OnDisable()
{
    if (m_hideAD) ADMgr::S().ResumeBanner();
}

void RynDialog::OnDestroy()
{
    UIDialog::OnDestroy();
    // A dialog that never started sent no kStart, so its kDestroy would unbalance the others'
    // counts.
    if (HasStarted()) EventMessage()(*this, kDestroy);
}

void RynDialog::OnDialogMessage(RynDialog& dialog, std::string_view message)
{
    if (&dialog == this || !HoldsAd()) return;
    if (message == kStart && m_count++ == 0) OnCovered();
    if (message == kDestroy && m_count > 0 && --m_count == 0) OnUncovered();
}
