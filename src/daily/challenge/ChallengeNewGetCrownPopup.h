#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Tells which crown a challenge picture has just earned. Opened with {1} for bronze; anything else is silver.
class ChallengeNewGetCrownPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Image> m_imgCrown;
    Ref<Text> m_textInfo;
};

} // namespace Palwick
