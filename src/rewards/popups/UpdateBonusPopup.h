#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Thanks the player for updating the game. Input: the coins, which it pays once, however it is closed.
class UpdateBonusPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;
    void OnClickButtonClaim() { Close(true); }

    Ref<Text> m_textBonus;
    int m_nBonusNum = 0;
};

} // namespace Palwick
