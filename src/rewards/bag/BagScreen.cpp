/*
 * Shows the bag as a full screen whose grid lists frames; the other tabs stay empty. A tap on an
 * owned frame selects it and sends a sparkle to the My Works button, and a tap on a locked one
 * starts a purchase. The item pointers come from DataManager, so a frame's status is read live at
 * the tap, while the grid itself changes only through RefreshCurrentPageData.
 */
#include "rewards/bag/BagScreen.h"

#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "rewards/bag/BagRules.h"
#include "rewards/bag/BagTabs.h"
#include "rewards/bag/FrameReveal.h"
#include "ui/home/HomeTabs.h"
#include "ui/home/MainScreenNavPopup.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

using ItemStatus = BagItem::ItemStatus;
using ItemType = BagItem::ItemType;

/// In world units.
constexpr Vec2 kFlightLift{0, 0.5f};
constexpr float kFlightTime = 1;

Ref<Node> MyWorksButton()
{
    const auto* bar =
        dynamic_cast<MainScreenNavPopup*>(UIManager::S().GetPopup(eUIPopupClassName::MainScreenNav).Get());
    // The cast also gives null when the popup is absent, so callers get no button in that case.
    return bar ? bar->GetItemButton(kMyWorksTabId) : nullptr;
}

} // namespace

View BagScreen::Layout()
{
    const BagTabs::Options tabs{
        .pages = {ItemType::Background, ItemType::BGEffect, ItemType::Frame},
        .mainColor = kWhite,
        .tapped = {this, &BagScreen::OnClickChangePage},
    };
    // clang-format off
    return Box(
        Shape(Colors::Card).Fill(),
        PageColumn(Column(Space::Medium,
            Make<BagTabs>(tabs).Bind(m_tabs),
            BaseBagItem::Grid().As("ScrollRect", m_gridListView).Grow())
            .Padding({Space::Huge + Space::Margin, Space::Margin})),
        Make<FrameReveal>().Bind(m_reveal).Fill(),
        Motif("sparkles").As("Effect", m_goEffect).Hidden());
    // clang-format on
}

void BagScreen::OnShowing(const std::string&)
{
    RefreshCurrentPageData();
}

void BagScreen::OnClickChangePage(ItemType page)
{
    if (std::exchange(m_nShowPage, page) != page) RefreshCurrentPageData();
}

void BagScreen::RefreshCurrentPageData()
{
    m_listFrameItems = DataManager::S().GetAllBagFrameSort();
    m_tabs->ShowHint(ItemType::Frame, DataManager::S().GetBagFramesHasNew());
    m_tabs->ShowPage(m_nShowPage);
    // A count of 0 empties the grid on the pages without frames.
    m_gridListView->SetDataCount(m_nShowPage == ItemType::Frame ? static_cast<int>(m_listFrameItems.size()) : 0);
}

void BagScreen::onClickBagItem(int index, const Node& cell)
{
    const auto found = std::ranges::find(m_listFrameItems, index, &BagItem::index);
    if (m_nShowPage != ItemType::Frame || found == m_listFrameItems.end()) return;
    BagItem& frame = **found;
    if (frame.Status() == ItemStatus::Selected) return;
    // A locked frame goes to the purchase and ends here, so buying does not select it.
    if (frame.Status() == ItemStatus::Locked) return BuyItem(frame, cell);

    SelectBagItem(frame);
    RefreshCurrentPageData();
    // The start is passed by value, so the flight no longer needs the cell once it has begun.
    StartRoutine(FlyToMyWorks(cell.WorldPosition() + kFlightLift));
}

void BagScreen::BuyItem(BagItem& frame, const Node& cell)
{
    const int price = DataManager::S().FrameCurPrice();
    if (DataManager::S().CoinNum() < price) {
        UIManager::S().ShowPopup(eUIPopupClassName::CoinShop);
        return;
    }
    // Unlocking and paying wait together in the callback that Play receives. The price is copied,
    // so the amount taken is the one compared with the balance above, even if the unlocking
    // changes FrameCurPrice.
    const auto pay = [this, &frame, price] {
        frame.SetStatus(ItemStatus::NewAvailable);
        DataManager::S().ChangeCurrency(ConstData::eCurrencyId::Coin, -price, true);
        RefreshCurrentPageData();
    };
    // Found before the frame is unlocked, so the frame being bought still counts as locked here.
    const int place = FirstWithStatus(GetAllShowBagFrame(), ItemStatus::Locked);
    m_reveal->Play(frame, cell, m_gridListView->GetNode(), place, {this, pay});
}

Routine BagScreen::FlyToMyWorks(Vec2 start)
{
    const Ref<Node> button = MyWorksButton();
    // Without the button there is nowhere to fly, and the new mark below is not set either.
    if (!button) co_return;
    // Held in the coroutine, so it lasts through the wait for the flight and ends with the
    // routine.
    const InputBlock block;
    m_goEffect->SetActive(true);
    m_goEffect->SetWorldPosition(start);
    const Tween flight = Tweens::Move(m_goEffect, button->WorldPosition(), kFlightTime).With(Ease::InOutQuart);
    co_await flight.End();
    m_goEffect->SetActive(false);
    // The mark is stored after the sparkle has landed and before the event goes out, so a listener
    // that reads it finds the new value.
    DataManager::mywoksHasNew.Set(1);
    EventSystem::S().Send(ePropertyMessage::RefreshBagNew, {std::string(kMyWorksTabId)});
}

} // namespace Palwick
