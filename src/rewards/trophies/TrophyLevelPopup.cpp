/*
 * Lists the levels in a table that reuses its rows, from the highest down to 1. Initialize
 * connects the table to this pop-up, which then supplies the count, the height and the cells.
 * OnStart fills the table and scrolls to the player's level, and dragging is held back until the
 * opening animation is over.
 */
#include "rewards/trophies/TrophyLevelPopup.h"

#include "engine/ui/ScrollView.h"
#include "player/DataManager.h"
#include "rewards/trophies/TrophyLevelItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kCellHeight = 176;
constexpr float kTrophySize = 136;
constexpr float kListHeight = 680;
/// How much of the next level's row shows above the player's.
constexpr float kPeek = 0.1f;

} // namespace

View TrophyLevelCell::Layout()
{
    // clang-format off
    return Box(
        Well(Row(Space::Huge,
            Make<TrophyLevelItem>().Bind(m_trophyItem).Size(kTrophySize),
            LeftAligned(Heading("")).As("TextLevel", m_textLevel).Grow()))
            .Padding({Space::Huge, 0}).Fill({0, Space::Small}));
    // clang-format on
}

void TrophyLevelCell::SetCellData(int level)
{
    // Comes first, since IsUnlock below answers for the level that the item was last given.
    m_trophyItem->RefreshTrophy(level);
    m_textLevel->SetText(fmt::format("{}.{}", Term("Level"), level));
    m_textLevel->SetColor(m_trophyItem->IsUnlock() ? Colors::Ink : Colors::Muted);
}

View TrophyLevelPopup::Layout()
{
    return Dialog(Term("LevelTrophies"),
        CloseButton().Named("ButtonClose").OnClick(this, &TrophyLevelPopup::OnClickClose),
        Scroller(Axis::Vertical, Box()).With<UITableView>(false).As("TableView", m_tableView).Height(kListHeight));
}

void TrophyLevelPopup::Initialize()
{
    Popup::Initialize();
    m_tableView->SetDatasource(this);
    m_tableView->SetDelegate(this);
}

void TrophyLevelPopup::OnStart()
{
    // The table needs its rows before it can be scrolled to one of them.
    m_tableView->ReloadData();
    ScrollToCurrentLevel();
}

void TrophyLevelPopup::OnShowing(const Args&)
{
    m_tableView->ScrollRect().SetEnabled(false);
}

void TrophyLevelPopup::OnShowAnimOver()
{
    m_tableView->ScrollRect().SetEnabled(true);
}

void TrophyLevelPopup::ScrollToCurrentLevel()
{
    const int level = DataManager::S().Level();
    // Row 0 is kMaxLevel, so a level's row is its distance from the top. A player at level 0 has
    // no row and gets the top of the list.
    const int row = level > 0 ? kMaxLevel - level : 0;
    // For row 5 the offset is 176 * 4.9 = 862.4, which leaves 17.6 units of row 4 in view.
    m_tableView->ScrollToOffset({0, kCellHeight * (static_cast<float>(row) - kPeek)});
}

int TrophyLevelPopup::NumberOfCells(UITableView&)
{
    return kMaxLevel;
}

UITableViewCell* TrophyLevelPopup::CellForIndex(UITableView& table, int index)
{
    // The cast relies on kIdentifier being used for this cell class alone.
    auto* cell = static_cast<TrophyLevelCell*>(table.DequeueReusableCellWithIdentifier(TrophyLevelCell::kIdentifier));
    // Nothing to reuse yet, so a new cell is built inside the table's content. New or reused,
    // SetCellData overwrites all that depends on the level.
    if (!cell) cell = &Make<TrophyLevelCell>().BuildIn(table.Content()).Get<TrophyLevelCell>();
    cell->SetCellData(kMaxLevel - index);
    return cell;
}

float TrophyLevelPopup::HeightForIndex(UITableView&, int)
{
    return kCellHeight;
}

} // namespace Palwick
