#pragma once

#include "engine/ui/View.h"
#include "framework/singletons/SingletonComponent.h"

namespace Palwick {

namespace ConstData {
enum class ePauseType;
}
class Popup;
class Screen;

/// Builds the screens under its node and switches between them. It also answers the back key, once no pop-up wants it,
/// and the return from the background. It lives with the game scene.
class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    static constexpr const char* kHomeScreenId = "main";
    static constexpr const char* kGameScreenId = "game";

    /// Each view is a node that carries a `Screen`.
    explicit ScreenManager(std::vector<View> screens) : m_listScreenPrefabs(std::move(screens)) {}

    /// Builds every screen and shows the home screen.
    void StartShowScreen();

    /// A move forwards, unless that screen is the current one.
    void Show(const std::string& id);
    void Show(const std::string& id, bool back, bool immediate);
    void Back();
    void BackTo(const std::string& id);
    void Home();
    void ClearBackStack() { m_backStack.clear(); }

    Ref<Screen> GetScreenById(std::string_view id) const;
    Ref<Screen> GetCurrentScreen() const { return m_currentScreen; }
    /// "" before the first.
    std::string CurrentScreenId() const;
    bool IsInMainScreen() const { return CurrentScreenId() == kHomeScreenId; }

    /// From which screen, to which.
    Event<const std::string&, const std::string&> onSwitchingScreens;
    Event<const std::string&> onShowingScreen;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;

    void OnBackKey();
    void OnComeBack();
    void ShowPausePopup(ConstData::ePauseType type);
    void OnPopupOpened();

    std::vector<View> m_listScreenPrefabs;
    std::vector<Ref<Screen>> m_listScreens;
    std::vector<std::string> m_backStack;
    Ref<Screen> m_currentScreen;
    /// Unix seconds of the last move to the background; 0 until there is one.
    double m_fPausedSecs = 0;
    /// The pause pop-up is open, and this manager opened it.
    bool m_bPauseByFull = false;
    /// The question that the back key asked on the home screen, while it is open.
    Ref<Popup> m_quitQuestion;
};

} // namespace Palwick
