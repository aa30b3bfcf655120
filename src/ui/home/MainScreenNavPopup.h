#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

class MainScreenNavButton;

/// The navigation bar at the foot of the home screen, which opens and hides it.
class MainScreenNavPopup : public Popup {
public:
    MainScreenNavPopup();

    /// The button that leads to the tab with that id; empty when there is none.
    Ref<Node> GetItemButton(std::string_view name) const;

private:
    View Layout() override;
    void OnCreate() override;
    void OnShowing(const Args& inData) override;

    void OnChangePage(const Args& payload);
    void RefreshChallengeHint();
    void RefreshMyWorksHint();
    void RefreshBonusHint();
    MainScreenNavButton* FindButton(std::string_view name) const;

    std::vector<Ref<MainScreenNavButton>> m_navButtons;
    Ref<Node> m_bar;
};

} // namespace Palwick
