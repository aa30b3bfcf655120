#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// The general message. Opened with {title, text or term, coins}; a title or text that is not a string counts as
/// missing. With coins it congratulates, but paying them is the opener's business.
class CommonPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    Ref<Text> m_textTitle;
    Ref<Text> m_textContent;
    Ref<Text> m_textCoins;
    Ref<Text> m_textPicCoins;
    Ref<Text> m_textButtonTitle;
};

} // namespace Palwick
