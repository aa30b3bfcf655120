/*
 * Lays out the tab buttons and keeps their selection and red dots up to date from events. The home
 * screen announces a page by its index, which picks the button at that place in m_navButtons; the
 * dots find their button by tab id instead. Layout has to run before OnCreate, since the first
 * refresh already needs the buttons.
 */
#include "ui/home/MainScreenNavPopup.h"

#include "framework/events/EventSystem.h"
#include "platform/ads/FixBanner.h"
#include "player/DataManager.h"
#include "ui/home/HomeBar.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/MainScreenNavButton.h"
#include "ui/kit/Kit.h"

namespace Palwick {

MainScreenNavPopup::MainScreenNavPopup() : Popup(HomeBarOptions()) {}

View MainScreenNavPopup::Layout()
{
    // The buttons gather in m_navButtons in the order in which they are listed below, and that
    // order must match the tabs of the home screen.
    const auto button = [this](const char* name, const char* tabId, const char* icon, const char* term) {
        return Make<MainScreenNavButton>(tabId, icon, Term(term)).As(name, m_navButtons).Grow();
    };
    // clang-format off
    return Box(
        Box(Divider().DockTop(),
            PageColumn(Row(0,
                button("ButtonLibrary", kLibraryTabId, "grid_view", "NavLibrary"),
                button("ButtonChallenge", kChallengeTabId, "calendar_today", "NavDaily"),
                button("ButtonMyWorks", kMyWorksTabId, "palette", "NavMyWorks"))))
            .As("Bar", m_bar).Height(kNavBarHeight).DockBottom().Backed(Colors::Card).BlocksTouches()
            .With<FixBanner>());
    // clang-format on
}

void MainScreenNavPopup::OnCreate()
{
    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::ChangeMainScreenPage, this, &MainScreenNavPopup::OnChangePage);
    events.Register(eGameMessage::RefreshChallengeRedPoint, this, &MainScreenNavPopup::RefreshChallengeHint);
    events.Register(eGameMessage::RefreshMyworkRedPoint, this, &MainScreenNavPopup::RefreshMyWorksHint);
    events.Register(eGameMessage::RefreshDailyTask, this, &MainScreenNavPopup::RefreshBonusHint);
    events.Register(eUICommonMessage::RefreshCheckInData, this, &MainScreenNavPopup::RefreshBonusHint);
    events.Register(eUICommonMessage::CheckOneDay, this, &MainScreenNavPopup::RefreshBonusHint);

    // Events tell only of later changes, so the dots are set once by hand.
    RefreshChallengeHint();
    RefreshMyWorksHint();
    RefreshBonusHint();
}

void MainScreenNavPopup::OnShowing(const Args&)
{
    m_bar->Get<FixBanner>().EnableAfterFirstWin();
}

Ref<Node> MainScreenNavPopup::GetItemButton(std::string_view name) const
{
    // The name is a tab id such as kLibraryTabId, not a node name such as "ButtonLibrary".
    const MainScreenNavButton* button = FindButton(name);
    return button ? &button->GetNode() : nullptr;
}

void MainScreenNavPopup::OnChangePage(const Args& payload)
{
    const int* page = payload.Find<int>(0);
    // Anything but a single int is ignored and leaves the selection as it was.
    if (!page || payload.Size() != 1) return;
    // Telling every button also clears the old one; an index past the end, such as 3, clears them
    // all.
    for (int index = 0; index < std::ssize(m_navButtons); ++index)
        m_navButtons[index]->SetSelected(index == *page);
}

void MainScreenNavPopup::RefreshChallengeHint()
{
    // The result is used as it is, so Layout must keep a button with this id; the same holds for
    // my works below.
    FindButton(kChallengeTabId)->SetHintActive(DataManager::S().GetChallengeNewHasRedPoint());
}

void MainScreenNavPopup::RefreshMyWorksHint()
{
    FindButton(kMyWorksTabId)->SetHintActive(DataManager::GetMyworksHasRedPoint());
}

void MainScreenNavPopup::RefreshBonusHint()
{
    // Only a bar with a tab for the daily rewards has this button.
    if (MainScreenNavButton* button = FindButton("bonus"))
        button->SetHintActive(DataManager::S().HasTaskFinishUnCalim() || !DataManager::IsSevenDayTodayCheckIn());
}

MainScreenNavButton* MainScreenNavPopup::FindButton(std::string_view name) const
{
    for (const Ref<MainScreenNavButton>& button : m_navButtons)
        if (button->GetGoScreenName() == name) return button.Get();
    return nullptr;
}

} // namespace Palwick
