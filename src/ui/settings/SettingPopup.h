#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// The player's four switches, and the ways to the languages, the feedback form and the privacy page.
class SettingPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void RefreshRate();
    void RefreshLanguages();
    void OnClickClose() { Close(false); }
    static void OnClickPrivacyPolicy();
    void OnClickContact();

    Ref<Node> m_content;
    Ref<Text> m_textLanguage;
    Ref<Node> m_buttonShowRate;
};

} // namespace Palwick
