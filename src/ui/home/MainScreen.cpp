/*
 * Builds the tabs from views, hides them and then shows one at a time. The screen's own show and
 * hide calls are passed on to the current tab, while SwitchTo handles a change between tabs: it
 * slides both, then tells the top bar and, by an event carrying the tab's index, the navigation
 * bar. No tab is current until the first show animation ends, so code that runs earlier must allow
 * for null.
 */
#include "ui/home/MainScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/Stored.h"
#include "platform/ads/FixBanner.h"
#include "platform/records/RynStaRecord.h"
#include "ui/home/TopBarPopup.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

constexpr StoredInt kChallengeVisits{"QV_ENTER_CHALLENGE_SUB_SCREEN"};
constexpr int kChallengeVisitsRecord = 2011;

void OpenBars()
{
    UIManager::S().ShowPopup(eUIPopupClassName::MainScreenNav);
    UIManager::S().ShowPopup(eUIPopupClassName::TopBar);
}

} // namespace

MainScreen::MainScreen(std::vector<View> tabs) : Screen(ScreenManager::kHomeScreenId), m_prefabs(std::move(tabs)) {}

MainScreen* MainScreen::Current()
{
    const ScreenManager* screens = ScreenManager::Find();
    // The result is null even before there is a ScreenManager, so callers need to test only the
    // result.
    return screens && screens->IsInMainScreen() ? screens->GetCurrentScreen()->GetNode().Find<MainScreen>() : nullptr;
}

View MainScreen::Layout()
{
    return Box(Box().As("Tabs", m_tabContainer).Fill({0, 0, 0, kNavBarHeight}).With<FixBanner>());
}

void MainScreen::Initialize()
{
    for (const View& prefab : m_prefabs) {
        Screen& tab = prefab.BuildIn(m_tabContainer).Get<Screen>();
        m_subScreens.emplace_back(tab);
        tab.Initialize();
        tab.SetActive(true);
        tab.Hide(false, true);
    }
    // The stored count is only read here, and a count of zero is not reported.
    if (const int visits = kChallengeVisits.Get())
        RynStaRecord::ReportEvent(kChallengeVisitsRecord, "count", std::to_string(visits));
}

void MainScreen::ShowSubScreen(const std::string& id)
{
    const Ref<Screen> tab = GetSubScreen(id);
    if (tab && tab != m_currentSubScreen) SwitchTo(*tab, false);
}

std::string MainScreen::GetCurrentSubScreenName() const
{
    return m_currentSubScreen ? m_currentSubScreen->Id() : "";
}

Ref<Screen> MainScreen::GetSubScreen(std::string_view id) const
{
    const auto tab = std::ranges::find_if(m_subScreens, [id](const Ref<Screen>& each) { return each->Id() == id; });
    return tab == m_subScreens.end() ? nullptr : *tab;
}

void MainScreen::OnShowing(const std::string& from)
{
    Input::S().SetMultiTouch(false);
    m_tabContainer->Get<FixBanner>().EnableAfterFirstWin();
    OpenBars();
    EventSystem::S().Send(eUICommonMessage::ShowTopBar);
    // There is no current tab on the first showing; OnShowAnimationFinish brings one up instead.
    if (m_currentSubScreen) m_currentSubScreen->OnShowing(from);
}

void MainScreen::OnShowAnimationFinish(const std::string& from)
{
    // After a very short absence the bars were still fading out, and could not be opened then.
    OpenBars();
    if (m_currentSubScreen)
        m_currentSubScreen->OnShowAnimationFinish(from);
    else if (!m_subScreens.empty())
        SwitchTo(*m_subScreens.front(), true);
}

void MainScreen::OnHiding()
{
    if (m_currentSubScreen) m_currentSubScreen->OnHiding();
    UIManager::S().HidePopup(eUIPopupClassName::MainScreenNav, false);
}

void MainScreen::SwitchTo(Screen& tab, bool immediate)
{
    const Ref<Screen> previous = m_currentSubScreen;
    // Going from index 2 to 0 is back, from 0 to 2 is not, and the very first tab counts as back
    // too. Both tabs get the same flag, so that their slides match.
    const bool back = !previous || IndexOf(tab) < IndexOf(*previous);
    if (previous) previous->Hide(back, immediate);
    tab.Show(previous ? previous->GetNode().Name() : "", back, immediate);
    m_currentSubScreen = tab;
    // The cast gives null when there is no top bar, and then there are no tools to fit.
    if (auto* bar = dynamic_cast<TopBarPopup*>(UIManager::S().GetPopup(eUIPopupClassName::TopBar).Get()))
        bar->FitToolsTo(tab.Id());
    // The navigation bar selects its button by this number and accepts it only as a single int.
    EventSystem::S().Send(eGameMessage::ChangeMainScreenPage, {IndexOf(tab)});
}

int MainScreen::IndexOf(const Screen& tab) const
{
    const auto isIt = [&tab](const Ref<Screen>& each) { return each == &tab; };
    // A screen that is not among the tabs yields the number of tabs, one past the last index.
    return static_cast<int>(std::ranges::find_if(m_subScreens, isIt) - m_subScreens.begin());
}

} // namespace Palwick
