/*
 * Shows the bag as a dialog with a tab for each kind of item. RefreshCurrentPageData rebuilds
 * m_items, a snapshot of items with their statuses, and the grid's cells and the tap handler both
 * work from it. A tap selects an owned item, buys a locked frame or opens the popup for getting
 * backgrounds. After a status changes, the snapshot has to be rebuilt before the grid shows it.
 */
#include "rewards/bag/BagPopup.h"

#include "engine/ui/TouchArea.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "player/analytics/TAData.h"
#include "rewards/bag/BagRules.h"
#include "rewards/bag/BagTabs.h"
#include "rewards/bag/FrameReveal.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

using ItemStatus = BagItem::ItemStatus;
using ItemType = BagItem::ItemType;

constexpr Color kMainColor = Colors::Accent;
/// Three rows and a glimpse of the fourth.
constexpr float kGridHeight = 570;
constexpr int kBoughtFrame = 1;

std::vector<BagItemShow> ItemsOf(ItemType page)
{
    // The effects page has no items, so its list is empty and the note takes the grid's place.
    if (page == ItemType::Frame) return GetAllShowBagFrame();
    return page == ItemType::Background ? GetAllShowBagBackground() : std::vector<BagItemShow>();
}

} // namespace

View BagPopup::Layout()
{
    const BagTabs::Options tabs{
        .pages = {ItemType::Frame, ItemType::BGEffect, ItemType::Background},
        .mainColor = kMainColor,
        .tapped = {this, &BagPopup::OnClickChangePage},
    };
    // clang-format off
    return Dialog(Term("Bag"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Medium,
            Make<BagTabs>(tabs).Bind(m_tabs),
            Box(BaseBagItem::Grid().As("ScrollRect", m_gridListView).Fill(),
                Note(Term("NoEffects")).As("TextEmpty", m_textEmpty).Fill(Space::Huge))
                .Height(kGridHeight)))
        .Bind(m_rtMainFrame)
        .Holding(Make<FrameReveal>().Bind(m_reveal).Fill());
    // clang-format on
}

void BagPopup::Initialize()
{
    Popup::Initialize();
    m_gridListView->SetCellRenderer({this, &BagPopup::OnCellRenderer});
}

void BagPopup::OnShowing(const Args&)
{
    // The dialog is smaller on a wide screen, but its scrim must still cover all, and its tabs and close button must
    // still reach a finger's width each way.
    const float scale = UIManager::S().GetRatioScale();
    // Dividing by the scale cancels the shrinking of the whole dialog below: at 0.8 the tabs are
    // laid out 1.25 times as high and end up at kTouchSize.
    m_tabs->SetTabHeight(kTouchSize / scale);
    // The layout is settled after the tab height is set and before the grid is scrolled and the
    // rects are measured.
    ResolveLayout(GetNode());
    RefreshCurrentPageData();
    PageScrollToSelect();
    m_rtMainFrame->SetScale(scale);
    m_rtMainFrame->FindChild("Scrim")->SetScale(1 / scale);
    // A control that is smaller each way, such as the close button, reaches further; none lies beside another.
    for (TouchArea* area : m_rtMainFrame->FindAllInTree<TouchArea>()) {
        const Rect rect = area->GetNode().LocalRect();
        // Measured in the dialog's own units, before scaling. If kTouchSize were 100 and the scale
        // 0.8, 125 would be needed; a 75 by 75 control is 50 short and gets a margin of 25 on each
        // side.
        const float shortfall = kTouchSize / scale - std::max(rect.width, rect.height);
        if (shortfall > 0) area->margin = std::max(area->margin, shortfall / 2);
    }
}

void BagPopup::OnClickChangePage(ItemType page)
{
    // The new page is stored and the old one compared in one step, so a tap on the open tab keeps
    // the scroll position.
    if (std::exchange(m_nShowPage, page) == page) return;
    RefreshCurrentPageData();
    PageScrollToSelect();
}

void BagPopup::RefreshCurrentPageData()
{
    DataManager& data = DataManager::S();
    m_tabs->ShowHint(ItemType::Frame, data.GetBagFramesHasNew());
    m_tabs->ShowHint(ItemType::Background, data.GetBagBackgroundsHasNew());
    EventSystem::S().Send(ePropertyMessage::RefreshBagButtonNew);

    m_tabs->ShowPage(m_nShowPage);
    m_items = ItemsOf(m_nShowPage);
    m_gridListView->SetDataCount(static_cast<int>(m_items.size()));
    m_textEmpty->SetActive(m_items.empty());
}

void BagPopup::PageScrollToSelect()
{
    const int selected = FirstWithStatus(m_items, ItemStatus::Selected);
    // When nothing is selected the search returns the list's size, and the grid stays where it is.
    if (selected < std::ssize(m_items)) m_gridListView->Jump2Index(selected);
}

void BagPopup::OnCellRenderer(Node& cell, int index)
{
    const BagItemShow& item = m_items.at(index);
    // A locked item is handed no icon, so its drawing is not given away.
    const Ref<Texture> icon = item.status == ItemStatus::Locked ? nullptr : BaseBagItem::IconOf(*item.realData);
    cell.Get<BaseBagItem>().Refresh(item, icon, {this, &BagPopup::onClickBagItem});
}

void BagPopup::onClickBagItem(int index, Node& cell)
{
    // The index is the item's own number and not its place in the list, hence the search.
    const auto shown = std::ranges::find(m_items, index, [](const BagItemShow& item) { return item.realData->index; });
    if (shown == m_items.end() || shown->status == ItemStatus::Selected) return;

    if (shown->status != ItemStatus::Locked) {
        SelectBagItem(*shown->realData);
        RefreshCurrentPageData();
    } else if (m_nShowPage == ItemType::Frame) {
        BuyItem(*shown->realData, cell);
    } else {
        UIManager::S().ShowPopup(eUIPopupClassName::GetBagBackgroundPopup);
    }
}

void BagPopup::BuyItem(BagItem& frame, const Node& cell)
{
    DataManager& data = DataManager::S();
    // Payment comes first: if it is refused, the frame stays locked and no purchase is recorded.
    if (!data.TrySpendCurrency(ConstData::eCurrencyId::Coin, data.FrameCurPrice())) return;
    TAData::Event::coin_change("", kBoughtFrame);
    frame.SetStatus(ItemStatus::NewAvailable);
    // The back key may close the bag before the show ends.
    EventSystem::S().Send(ePropertyMessage::RefreshBagButtonNew);
    // m_items still dates from before the purchase, so the place is that of the first item that
    // was locked then. The page is refreshed through the callback and not here, which leaves the
    // old cells in place for the reveal.
    m_reveal->Play(frame, cell, m_gridListView->GetNode(), FirstWithStatus(m_items, ItemStatus::Locked),
        {this, &BagPopup::RefreshCurrentPageData});
}

} // namespace Palwick
