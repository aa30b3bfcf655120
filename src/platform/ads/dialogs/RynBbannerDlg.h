#pragma once

#include "platform/ads/dialogs/RynDialog.h"

/// A dialog with the big banner in one of its rectangles. The ad is paused while other dialogs lie over it.
class RynBbannerDlg : public RynDialog {
public:
    using RynDialog::RynDialog;

    void ShowBbannerAd(const Engine::Node* slot, int adId);
    void HideBbannerAd();

protected:
    void OnDestroy() override;

private:
    bool HoldsAd() const override { return m_shouldHideBbannerAd; }
    void OnCovered() override;
    void OnUncovered() override;

    bool m_shouldHideBbannerAd = false;
};
