#pragma once

#include "platform/ads/dialogs/RynDialog.h"

/// A dialog with the native ad in it, which is hidden while other dialogs lie over it. Several may share the one ad.
class RynNativeDlg : public RynDialog {
public:
    using RynDialog::RynDialog;

    /// With `reused`, an ad that another dialog holds will do.
    static bool HasNativeAd(bool reused);

    /// For whoever has shown the ad in this dialog, at that rectangle of the screen.
    void HoldNativeAd(Engine::Rect rect);
    void HideNativeAd();

protected:
    void OnDestroy() override;

private:
    struct Holders : Engine::Service<Holders> {
        int refs = 0;
    };

    bool HoldsAd() const override { return m_shouldHideNativeAd; }
    void OnCovered() override;
    void OnUncovered() override;

    Engine::Rect m_rect;
    bool m_shouldHideNativeAd = false;
};
