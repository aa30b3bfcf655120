#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Asks for one to five stars, and then, by a chance that the remote settings give, for a rating in the store.
class RatePopup : public Popup {
private:
    View Layout() override;
    void OnStart() override;

    void OnClickStar(int value);
    void OnClickDone();

    std::vector<Ref<Node>> m_filledStars;
    Ref<Text> m_textHint;
    Ref<Node> m_buttonDone;
    Ref<Text> m_textDone;
    /// 0 until the first star is tapped, which is the only one that counts.
    int m_nRateValue = 0;
    bool m_bShowGotoApp = false;
};

} // namespace Palwick
