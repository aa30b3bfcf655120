#pragma once

#include "framework/time/Timer.h"
#include "ui/popups/Popup.h"

namespace Engine {
class InputField;
}

namespace Palwick {

/// The testers' menu: changes the player's state and shows the library feed at work. Only the top bar's test button
/// opens it, and its words are not translated.
class TestPopup : public Popup {
private:
    View Layout() override;
    View Menu();
    View InfoPanel();
    void OnCreate() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void OnClickClearAdGuides();
    void OnClickAddStarBox();
    void OnClickAddLevel();
    void OnClickLowDevices();
    void ShowValues();

    void ShowInfoPanel(bool isShown);
    void OnClickInfo();
    void OnClickRefresh();
    void OnClickAutoTest();

    Ref<Node> m_menu;
    Ref<Text> m_textUserId;
    Ref<Text> m_textStarBox;
    Ref<Text> m_textLowDevices;
    Ref<InputField> m_textLevel;
    Ref<Node> m_goInfoPanel;
    Ref<Text> m_textInfoPanel;
    int m_autoTestTimer = Timer::kNone;
};

} // namespace Palwick
