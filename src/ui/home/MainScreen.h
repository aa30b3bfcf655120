#pragma once

#include "ui/home/HomeTabs.h"

namespace Palwick {

/// The home screen. It builds its tabs once and shows one of them at a time, and keeps the navigation bar and the top
/// bar open over them. The `ScreenManager` owns it.
class MainScreen : public Screen {
public:
    /// Each view is a node that carries a `Screen`; their order is that of the navigation buttons.
    explicit MainScreen(std::vector<View> tabs);

    /// The home screen while it is the current screen, or else null.
    static MainScreen* Current();

    void Initialize() override;

    /// Nothing happens when the id is unknown, or that of the current tab.
    void ShowSubScreen(const std::string& id);
    /// "" before the first has come up.
    std::string GetCurrentSubScreenName() const;
    Ref<Screen> GetSubScreen(std::string_view id) const;

private:
    View Layout() override;
    void OnShowing(const std::string& from) override;
    void OnShowAnimationFinish(const std::string& from) override;
    void OnHiding() override;

    void SwitchTo(Screen& tab, bool immediate);
    int IndexOf(const Screen& tab) const;

    std::vector<View> m_prefabs;
    std::vector<Ref<Screen>> m_subScreens;
    Ref<Screen> m_currentSubScreen;
    Ref<Node> m_tabContainer;
};

} // namespace Palwick
