/*
 * Builds the scrolling picture grid with its header, category tabs and back-to-top button, and
 * keeps the grid's list in step with the feed and the chosen tab. Feed data enters through
 * FillLibraryList, which stores the list, sets the tabs and then calls RefreshLibraryList; that
 * one filters for the active tab and gives the grid a new count, after which cells are filled by
 * index from the same vector. The strip holds the active index, so a tab must be selected there
 * before the list is refreshed. Scrolling near the end, tab clicks and several game events lead
 * into one of these two methods.
 */
#include "ui/library/LibraryScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "content/updates/UpdateMgr.h"
#include "engine/core/Strings.h"
#include "engine/ui/ScrollView.h"
#include "framework/config/RynGameConfig.h"
#include "framework/events/EventSystem.h"
#include "framework/lists/UGridListView.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "ui/home/BackToTopButton.h"
#include "ui/home/HomeTabs.h"
#include "ui/kit/Kit.h"
#include "ui/library/LibraryChores.h"
#include "ui/library/categories/CategoryRules.h"
#include "ui/library/categories/CategoryStrip.h"
#include "ui/library/cell/LevelListItem.h"
#include "ui/library/header/LibraryHeader.h"
#include "ui/popups/UIManager.h"
#include "ui/settings/PlayerSettings.h"

namespace Palwick {

namespace {

// Room above the first row for the header and the strip, which ListHead stacks inside the grid's
// content.
constexpr float kHeadHeight = LibraryHeader::kHeight + CategoryStrip::kHeight + Space::Small;
/// The feed is asked for more when the end of the list is this near.
constexpr float kGrowDistance = 600;
constexpr float kBackToTopDistance = 1500;

} // namespace

LibraryScreen::LibraryScreen() : Screen(kLibraryTabId, TabTransition()) {}

// The head and foot are built into the grid's content and so scroll with the pictures. The top
// place for the strip lies outside the grid, and it starts hidden because the strip reads its
// active state as "pinned".
View LibraryScreen::Layout()
{
    // clang-format off
    return Box(
        LevelListItem::Grid(kHeadHeight).As("ScrollRectLevel", m_gridLevelListView).Fill()
            .Set<UGridListView>([this](UGridListView& grid) {
                ListHead().BuildIn(grid.Content());
                ListFoot().BuildIn(grid.Content());
            }),
        Box().As("TopCategoryParent", m_topCategoryParent)
            .Height(CategoryStrip::kHeight).DockTop().Sorted(Layer::UILayer).Hidden(),
        PageColumn(Box(Make<BackToTopButton>().Bind(m_showButton))))
        .With<LibraryChores>().Bind(m_chores);
    // clang-format on
}

View LibraryScreen::ListHead()
{
    // clang-format off
    return Column(0,
        Make<LibraryHeader>().Bind(m_header),
        Box(Make<CategoryStrip>().Bind(m_strip)).Named("NormalCategoryParent").Height(CategoryStrip::kHeight))
        .Named("Head").DockTop();
    // clang-format on
}

View LibraryScreen::ListFoot()
{
    // Beyond the last row of the feed, for a player who pulls past its end.
    return Caption(Term("Refresh"))
        .As("TextBottomRefreshInfo", m_textBottomRefreshInfo)
        .At(Anchor::Bottom, {0, -Space::Large});
}

void LibraryScreen::Initialize()
{
    // The strip needs its pool and callback before FillLibraryList hands it categories. The
    // completed flag and the cell renderer must likewise be set before the first list is built.
    m_strip->Init(*m_topCategoryParent, {this, &LibraryScreen::OnClickCategory});
    DataManager::S().GetPlayer().level_entrance_category = "all";
    m_bShowCompleteLevel = PlayerSettings::kShowCompleted.Get() == 1;
    m_gridLevelListView->SetCellRenderer({this, &LibraryScreen::OnLevelCellRenderer});

    LevelManager::S().PrepareCardFillData();
    FillLibraryList();

    ScrollView& scroll = m_gridLevelListView->Scroll();
    scroll.scrolled.Add(this, [this](Vec2) { GrowNearTheEnd(); });
    m_showButton->Follow(scroll, kBackToTopDistance);
    Listen();
    m_chores->StartServices();
}

void LibraryScreen::Listen()
{
    EventSystem& events = EventSystem::S();
    events.Register(eGameMessage::LevelCompletedEvent, this, &LibraryScreen::RefreshLibraryList);
    events.Register(eGameMessage::LevelProgressDeletedEvent, this, &LibraryScreen::RefreshLibraryList);
    events.Register(eGameMessage::FillLibraryList, this, &LibraryScreen::FillLibraryList);
    events.Register(eGameMessage::LibraryHasNewTopIds, this, [this] { StartRoutine(ShowNewTopPictures()); });
    events.Register(eGameMessage::PlayUnrewardLibraryLevel, this, &LibraryScreen::PlayUnrewardedLevel);
    // Changes the flag alone. The grid follows at the next RefreshLibraryList, at the latest when
    // the screen is shown again. A message without a value counts as 0 and hides completed
    // pictures.
    events.Register(eGameMessage::SettingShowCompleteLevel, this,
        [this](const Args& setting) { m_bShowCompleteLevel = setting.GetOr<int>(0) == 1; });
}

void LibraryScreen::OnShowing(const std::string&)
{
    LevelManager::S().TrySetCheckInFirstOpen();
    RefreshTopInfo();
    RefreshLibraryList();
}

void LibraryScreen::OnShowAnimationFinish(const std::string&)
{
    m_chores->OnLibraryAppeared();
}

void LibraryScreen::OnHiding()
{
    // Ends a fling still under way, whose scroll events could otherwise go on growing the list
    // behind another screen.
    m_gridLevelListView->Scroll().StopMovement();
    m_chores->OnLibraryHiding();
}

CategoryType LibraryScreen::ActiveCategory() const
{
    return m_strip->ActiveCategory();
}

void LibraryScreen::RefreshTopInfo()
{
    m_header->Refresh();
}

void LibraryScreen::FillLibraryList()
{
    m_listFillLevelInfos = CardPickVersionBManager::S().GetFillLevelInfos();
    // The tabs come first: a new one may change what the active index means, and the grid must agree with it.
    SetupCategoryList();
    RefreshLibraryList();
}

void LibraryScreen::SetupCategoryList()
{
    m_strip->SetCategories(GetShowCategoryTypeList());
}

std::vector<CategoryType> LibraryScreen::GetShowCategoryTypeList()
{
    return ShownCategories(
        CardPickVersionBManager::S().GetAllLevels(), RynGameConfig::Current().LibraryShowCategoryTypes());
}

// The count is set last, since the grid's cells read their pictures from the vector by index. The
// foot's caption belongs to the feed's list and is hidden in the other tabs.
void LibraryScreen::RefreshLibraryList()
{
    m_listActiveCategoryLevelInfos = LevelsOf(ActiveCategory());
    m_textBottomRefreshInfo->SetActive(ActiveCategory() == CategoryType::All);
    m_gridLevelListView->SetDataCount(static_cast<int>(m_listActiveCategoryLevelInfos.size()));
}

// Works on a copy, so filtering leaves the fetched feed list whole and a later change of tab or
// setting can start from it again. "All" keeps the feed's order and returns early; a category
// draws on all levels instead of the fetched part.
std::vector<LevelInfoPtr> LibraryScreen::LevelsOf(CategoryType category) const
{
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    std::vector<LevelInfoPtr> levels = category == CategoryType::All ? m_listFillLevelInfos : feed.GetAllLevels();
    if (!m_bShowCompleteLevel) std::erase_if(levels, [](const LevelInfoPtr& level) { return level->completed; });
    if (category == CategoryType::All) return levels;

    // Holds back a picture only if the feed recommends it and does not yet report it as shown
    // outside "All"; pictures that are not recommended pass.
    const auto awaitsItsDay = [&feed](int id) {
        return feed.IsLevelRecommend(id) && !feed.DidLevelRecommendNotAllCategoryShow(id);
    };
    std::erase_if(levels, [&](const LevelInfoPtr& level) {
        return !level->configData.HasCategory(category) || awaitsItsDay(level->ConfigId());
    });
    // With A, B, C, D of which B and D belong to the category, the feed is given D, B to arrange.
    std::ranges::reverse(levels);
    feed.ArrangeTypeLevels(levels);
    return levels;
}

void LibraryScreen::OnLevelCellRenderer(Node& cell, int index)
{
    // A cell asked for beyond the list is left as it is, which also covers an empty list.
    if (index >= std::ssize(m_listActiveCategoryLevelInfos)) return;
    cell.Get<LevelListItem>().Reload(
        ActiveCategory(), m_listActiveCategoryLevelInfos[index], ConstData::eMainSubScreenType::Library, index);
}

void LibraryScreen::OnClickCategory(int index, bool refreshToTop)
{
    // A tap on the active tab does nothing, not even a jump to the top. This check also keeps
    // Select within 0 to TabCount() - 1.
    if (index == m_strip->ActiveIndex() || index < 0 || index >= m_strip->TabCount()) return;
    m_gridLevelListView->Scroll().StopMovement();
    m_strip->Select(index);

    if (RynGameConfig::Current().IsUnloadAllBundleUpdate()) UpdateMgr::S().CancelAllBundleUpdate("");
    // Must come before the refresh: it makes the cells forget their pictures, so that the
    // following Reload asks for each icon anew, even where a cell gets the same picture again.
    // Sent afterwards, it would empty the cells just filled.
    EventSystem::S().Send(eGameMessage::LevelIconInit);
    RefreshLibraryList();
    Player::ClickCategory(ToLower(CategoryTypeMethod::Name(ActiveCategory())));

    // Jumps only when the list has moved up by more than the header's height; nearer to the top it
    // stays put.
    const bool isPastHeader = m_gridLevelListView->Content().AnchoredPosition().y > LibraryHeader::kHeight;
    if (refreshToTop && isPastHeader) m_gridLevelListView->Jump2Top();
}

void LibraryScreen::OnSlideUpClick()
{
    m_showButton->SlideUp();
}

void LibraryScreen::ActivateShowButton()
{
    m_showButton->SetActive(true);
}

void LibraryScreen::OnClickCoinShop()
{
    UIManager::S().ShowPopup(eUIPopupClassName::CoinShop);
}

void LibraryScreen::GrowNearTheEnd()
{
    if (ActiveCategory() != CategoryType::All) return;
    const Node& content = m_gridLevelListView->Content();
    // The furthest the content can travel. Content 5000 high in a view of 1800 gives 3200, so the
    // list grows once the position passes 2600. Content shorter than the view gives a negative
    // end, and then a scroll at position 0 already counts as near.
    const float end = content.Size().y - m_gridLevelListView->GetNode().Size().y;
    if (content.AnchoredPosition().y <= end - kGrowDistance) return;
    CardPickVersionBManager::S().Refresh();
    FillLibraryList();
}

Routine LibraryScreen::ShowNewTopPictures()
{
    FillLibraryList();
    // In another tab the feed's new list is stored but the player's place is left alone.
    if (ActiveCategory() != CategoryType::All) co_return;
    // Lives until the routine ends, so touches stay blocked for the whole slide.
    const InputBlock block;
    const Tween slide = m_showButton->SlideUp();
    co_await slide.End();
}

void LibraryScreen::PlayUnrewardedLevel()
{
    // With nothing to play in the current tab, the search moves to "All". The click rebuilds the
    // list before it returns, so the second search sees the new one. If "All" was already active,
    // the click does nothing and the method ends without a picture.
    if (!FirstUnrewardedLevel()) OnClickCategory(0, true);
    const LevelInfoPtr level = FirstUnrewardedLevel();
    if (!level) return;
    GameManager::S().isEnterLevelPlayUnlockVideo = false;
    GameManager::S().LevelSelected(level, false);
}

// The first match in the grid's order, or null. Special levels are passed over even when
// unrewarded.
LevelInfoPtr LibraryScreen::FirstUnrewardedLevel() const
{
    for (const LevelInfoPtr& level : m_listActiveCategoryLevelInfos)
        if (!level->gotReward && !CardPickVersionBManager::S().IsSpecialLevel(level)) return level;
    return nullptr;
}

} // namespace Palwick
