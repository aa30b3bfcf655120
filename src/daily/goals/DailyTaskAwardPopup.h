#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Confirms what a claimed goal has paid. Opened with {experience, coins}.
class DailyTaskAwardPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Text> m_textExp;
    Ref<Text> m_textCoin;
};

} // namespace Palwick
