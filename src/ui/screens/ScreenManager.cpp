#include "ui/screens/ScreenManager.h"

#include "daily/tasks/TasksMgr.h"
#include "engine/input/Input.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/util/Utils.h"
#include "platform/ads/ADMgr.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/Screen.h"

namespace Palwick {

namespace {

/// Seconds away after which the player is welcomed back, and after which their return counts as a launch.
constexpr double kLongAbsence = 30;
constexpr double kLaunchAbsence = 120;

double UnixNow()
{
    return Utils::ConvertToUnixTimestamp(Calendar::Now());
}

} // namespace

void ScreenManager::OnCreate()
{
    SingletonComponent::OnCreate();
    EventSystem::S().Register(eUICommonMessage::OpenPopup, this, &ScreenManager::OnPopupOpened);
}

void ScreenManager::StartShowScreen()
{
    for (const View& prefab : m_listScreenPrefabs) {
        Screen& screen = prefab.BuildIn(*this).Get<Screen>();
        screen.Initialize();
        screen.SetActive(true);
        screen.Hide(false, true);
        m_listScreens.emplace_back(screen);
    }
    Show(kHomeScreenId, false, true);
}

void ScreenManager::Show(const std::string& id)
{
    if (id != CurrentScreenId()) Show(id, false, false);
}

void ScreenManager::Show(const std::string& id, bool back, bool immediate)
{
    const Ref<Screen> screen = GetScreenById(id);
    if (!screen) {
        Log::e("[ScreenController] Could not find screen with the given screenId: {}", id);
        return;
    }
    const Ref<Screen> previous = m_currentScreen;
    if (previous && previous != screen) {
        // A tap that starts a picture a moment later may follow a back key that asked the question.
        if (previous->Id() == kHomeScreenId && m_quitQuestion && m_quitQuestion->IsOpen()) m_quitQuestion->Close(true);
        previous->Hide(back, immediate);
        if (!back) m_backStack.push_back(previous->Id());
        onSwitchingScreens(previous->Id(), id);
    }
    screen->Show(previous ? previous->GetNode().Name() : "", back, immediate);
    m_currentScreen = screen;
    EventSystem::S().Send(eUICommonMessage::ChangeScreenState);
    onShowingScreen(id);
}

void ScreenManager::Back()
{
    if (m_backStack.empty()) {
        Log::w("[ScreenController] There is no screen on the back stack to go back to.");
        return Home();
    }
    const std::string id = m_backStack.back();
    m_backStack.pop_back();
    Show(id, true, false);
}

void ScreenManager::BackTo(const std::string& id)
{
    while (!m_backStack.empty() && m_backStack.back() != id)
        m_backStack.pop_back();
    m_backStack.empty() ? Home() : Back();
}

void ScreenManager::Home()
{
    if (IsInMainScreen()) return;
    Show(kHomeScreenId, true, false);
    ClearBackStack();
}

Ref<Screen> ScreenManager::GetScreenById(std::string_view id) const
{
    for (const Ref<Screen>& screen : m_listScreens)
        if (screen->Id() == id) return screen;
    Log::e("[ScreenTransitionController] No Screen exists with the id {}", id);
    return {};
}

std::string ScreenManager::CurrentScreenId() const
{
    return m_currentScreen ? m_currentScreen->Id() : "";
}

void ScreenManager::OnUpdate()
{
    if (Input::S().WasBackPressed()) OnBackKey();
}

void ScreenManager::OnPause(bool isPaused)
{
    TasksMgr::S().OnApplicationPauseManagerByGame(isPaused);
    if (!isPaused)
        OnComeBack();
    else if (DataManager::totalWinCount.IsOn())
        m_fPausedSecs = UnixNow();
}

void ScreenManager::OnComeBack()
{
    const bool wasSentAway = NimJni::IsPausedByApp();
    NimJni::SetIsPausedByApp(false);
    if (m_fPausedSecs <= 0) return;
    const double absence = UnixNow() - m_fPausedSecs;
    const bool isOccupied = m_bPauseByFull || ADMgr::S().GetAdIsPresenting();
    if (absence > kLongAbsence && !wasSentAway && !isOccupied) ShowPausePopup(ConstData::ePauseType::Pause);
    if (absence > kLaunchAbsence) TAData::Event::app_launch(false);
}

void ScreenManager::OnBackKey()
{
    if (UIManager::S().CloseLastActivePopup() || !IsInMainScreen()) return;
    if (!std::exchange(m_bPauseByFull, false)) ShowPausePopup(ConstData::ePauseType::Quit);
}

void ScreenManager::ShowPausePopup(ConstData::ePauseType type)
{
    if (type != ConstData::ePauseType::Quit) {
        // The welcome back comes by itself, and waits for a dialog that the player left open.
        const auto closed = [this](bool, const Args&) { m_bPauseByFull = false; };
        const Action opened(this, [this] { m_bPauseByFull = true; });
        return UIManager::S().ShowUnaskedPopup(eUIPopupClassName::Pause, {type}, {this, closed}, opened);
    }
    const auto closed = [this](bool, const Args&) {
        m_bPauseByFull = false;
        m_quitQuestion = nullptr;
    };
    m_quitQuestion = UIManager::S().ShowPopup(eUIPopupClassName::Pause, {type}, {this, closed});
    m_bPauseByFull = bool(m_quitQuestion);
}

// A dialog that the player opened just before the back key, such as a picture's details after the delay of its cell,
// lands over the question as it opens. Left there, the question would wait unseen under a dialog that keeps the back
// key. One that the question itself opens later, once it is up, is another matter; but the details never come from
// it, and a frame that lasts long may let the question be up before they land.
void ScreenManager::OnPopupOpened()
{
    if (!m_quitQuestion || !m_quitQuestion->IsOpen()) return;
    const Ref<Popup>& top = UIManager::S().ActivePopups().back();
    if (top == m_quitQuestion) return;
    const bool isOpening = m_quitQuestion->GetState() == Popup::State::Showing;
    const bool keepsBackKey = top == UIManager::S().GetPopup(eUIPopupClassName::SelectLevel);
    if ((isOpening && top->CanAndroidBackClosePopup()) || keepsBackKey) m_quitQuestion->Close(true);
}

} // namespace Palwick
