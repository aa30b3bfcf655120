#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// The gift package: one hint for nothing, or three for an interstitial. Opened with {the picture's
/// `watchedPackageAd`}, it answers {hints}, and paying them is the opener's business. When it has gone before its ad
/// ends there is nobody left to answer, and it pays the three itself.
class DoubleHintPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void OnClickWatchVideo();

    Ref<Node> m_buttonClaim;
    Ref<Button> m_buttonWatchVideo;
};

} // namespace Palwick
