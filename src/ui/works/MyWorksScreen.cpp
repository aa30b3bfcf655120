/*
 * Keeps the player's pictures in two lists, in progress and completed, and shows one of them at a
 * time in a single grid. Initialize fills the lists from the catalogue, and the level events then
 * move pictures within and between them. RefreshCurrentPageData hands the shown list's length to
 * the grid, which fills its cells through OnCellRenderer. Playing or completing a level changes
 * the lists alone, so the grid catches up in OnShowing, while a deletion refreshes it at once.
 */
#include "ui/works/MyWorksScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/bag/BagArt.h"
#include "rewards/bag/BagButton.h"
#include "ui/home/BackToTopButton.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/LevelBar.h"
#include "ui/home/TopCoinItem.h"
#include "ui/library/cell/LevelListItem.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kBackToTopDistance = 1200;
constexpr float kMarkerTime = 0.15f;
/// So many pictures in progress, and a player who has never looked here is shown the way.
constexpr size_t kWorksForRedPoint = 3;

// Erasing first keeps a picture from standing in the list twice: C played in [A, B, C] gives [C,
// A, B], and a new D gives [D, A, B, C]. The picture must not be a reference into the list itself,
// as the erase shifts the elements.
void MoveToFront(std::vector<LevelInfoPtr>& works, const LevelInfoPtr& picture)
{
    std::erase(works, picture);
    works.insert(works.begin(), picture);
}

} // namespace

MyWorksScreen::MyWorksScreen() : Screen(kMyWorksTabId, TabTransition()) {}

void MyWorksScreen::Initialize()
{
    BuildLists();
    m_gridTableView->SetCellRenderer({this, &MyWorksScreen::OnCellRenderer});
    m_showButton->Follow(m_gridTableView->Scroll(), kBackToTopDistance);

    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::LevelPlayedEvent, this, &MyWorksScreen::OnLevelPlayed);
    events.Register(eGameMessage::LevelCompletedEvent, this, &MyWorksScreen::OnLevelCompleted);
    events.Register(eGameMessage::LevelProgressDeletedEvent, this, &MyWorksScreen::OnProgressDeleted);
    events.Register(eGameMessage::MyWorksScreenRefreshAllData, this, [this] {
        BuildLists();
        RefreshCurrentPageData();
    });
    events.Register(ePropertyMessage::ChangeBackground, m_background.Get(), &BagBackground::LoadSelectedOrFirst);
}

void MyWorksScreen::OnShowing(const std::string&)
{
    // Set before the refresh, because OnCellRenderer leaves a cell unfilled while this is false.
    m_bShowing = true;
    RefreshCurrentPageData();
    DataManager::mywoksHasNew.Set(0);
    EventSystem::S().Send(ePropertyMessage::RefreshBagNew, {std::string(kMyWorksTabId)});
    m_background->LoadSelectedOrFirst();
    m_bagButton->Refresh();
    m_levelBar->Refresh();
    m_topCoinItem->ForceRefreshCoinToNumber();

    // From here on runs on the first visit alone. The flag is set before the event goes out, so
    // that whoever handles it reads the new value, and OnLevelPlayed stops counting towards the
    // red point.
    if (DataManager::hasEnterMyworks.IsOn()) return;
    DataManager::hasEnterMyworks.Set(1);
    EventSystem::S().Send(eGameMessage::RefreshMyworkRedPoint);
}

void MyWorksScreen::OnHiding()
{
    m_bShowing = false;
    m_gridTableView->Scroll().StopMovement();
}

const std::vector<LevelInfoPtr>& MyWorksScreen::WorksOn(Page page) const
{
    return page == Page::Playing ? m_listPlayingWorksInfo : m_listCompletedWorksInfo;
}

void MyWorksScreen::BuildLists()
{
    const LevelManager& catalogue = LevelManager::S();
    m_listPlayingWorksInfo = catalogue.GetMyWorksPlayingLevelInfo();
    m_listCompletedWorksInfo.clear();
    // An id that the catalogue does not know, or whose configuration is invalid, is left out, so
    // the completed list holds no null.
    for (const int id : catalogue.AllCompleted()) {
        const LevelInfoPtr picture = catalogue.GetLevelInfoByConfigID(id);
        if (picture && picture->configData.IsVaild()) m_listCompletedWorksInfo.push_back(picture);
    }
    // The events put the latest picture at the front, so the catalogue's order is turned round to
    // match: completed ids 4, 9, 7 are shown as 7, 9, 4.
    std::ranges::reverse(m_listPlayingWorksInfo);
    std::ranges::reverse(m_listCompletedWorksInfo);
}

void MyWorksScreen::OnLevelPlayed(const Args& payload)
{
    MoveToFront(m_listPlayingWorksInfo, payload.Get<LevelInfoPtr>(0));
    if (DataManager::hasEnterMyworks.IsOn()) return;
    // Playing a picture that is already in progress does not lengthen the list: with two there, a
    // third one sets the flag, while a replay leaves the size at 2.
    if (m_listPlayingWorksInfo.size() >= kWorksForRedPoint) DataManager::hasPlayingLevelThree.Set(1);
    EventSystem::S().Send(eGameMessage::RefreshMyworkRedPoint);
}

void MyWorksScreen::OnLevelCompleted(const Args& payload)
{
    const auto picture = payload.GetOr<LevelInfoPtr>(0);
    if (!picture) return;
    std::erase(m_listPlayingWorksInfo, picture);
    MoveToFront(m_listCompletedWorksInfo, picture);
}

void MyWorksScreen::OnProgressDeleted(const Args& payload)
{
    const auto picture = payload.GetOr<LevelInfoPtr>(0);
    // The count of erased entries tells whether the picture was in progress, and the completed
    // list is searched only when it was not.
    if (std::erase(m_listPlayingWorksInfo, picture) == 0) std::erase(m_listCompletedWorksInfo, picture);
    RefreshCurrentPageData();
}

void MyWorksScreen::RefreshCurrentPageData()
{
    const bool isPlayingPage = m_nShowPage == Page::Playing;
    const std::vector<LevelInfoPtr>& works = WorksOn(m_nShowPage);
    m_gridTableView->SetActive(!works.empty());
    m_gridTableView->SetDataCount(static_cast<int>(works.size()));
    m_emptyPage->SetActive(works.empty());
    m_textPageEmptyHint->SetText(Term(isPlayingPage ? "PlayingWords" : "CompletedWords"));

    const Ref<Node>& button = isPlayingPage ? m_buttonPagePlaying : m_buttonPageCompleted;
    // A marker still on its way from an earlier tap is stopped first, or two tweens would drive
    // the same x.
    Tweens::Kill(*m_imageSelected);
    Tweens::MoveLocalX(m_imageSelected, button->LocalPosition().x, kMarkerTime);
}

void MyWorksScreen::OnCellRenderer(Node& cell, int index)
{
    const std::vector<LevelInfoPtr>& works = WorksOn(m_nShowPage);
    // A list can shrink before the grid learns its new count. When a completion takes the playing
    // list from 5 to 4, the grid may still ask for index 4.
    if (!m_bShowing || index >= std::ssize(works)) return;
    cell.Get<LevelListItem>().Reload(CategoryType::None, works[index], ConstData::eMainSubScreenType::MyWorks, -1);
}

void MyWorksScreen::OnClickPagePlaying()
{
    // With nothing in progress the page stays as it is and a message says why. The completed page
    // has no such check and can be shown empty.
    if (m_listPlayingWorksInfo.empty())
        UIManager::S().ShowMessage("", Term("PlayingWords"));
    else
        OnClickChangePage(Page::Playing);
}

void MyWorksScreen::OnClickChangePage(Page page)
{
    // The new page is stored before the refresh reads it, and a tap on the page already shown does
    // nothing.
    if (std::exchange(m_nShowPage, page) != page) RefreshCurrentPageData();
}

} // namespace Palwick
