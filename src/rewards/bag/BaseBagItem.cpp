/*
 * Draws one cell of the bag's grid and passes its taps on. Layout builds every layer hidden, and
 * Refresh switches on those that the status and the texture call for, so the same cell can be
 * filled again for another item. A tap reports the index of the item from the latest Refresh,
 * through the callback that came with it.
 */
#include "rewards/bag/BaseBagItem.h"

#include "content/art/ResMgr.h"
#include "framework/lists/UGridListView.h"
#include "player/DataManager.h"
#include "rewards/bag/BagArt.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

using ItemStatus = BagItem::ItemStatus;
using ItemType = BagItem::ItemType;

constexpr float kCellSize = 160;
constexpr float kFrameSize = 140;
constexpr float kDefaultFrameSize = 135;
constexpr float kBackgroundSize = 110;
constexpr Vec2 kMarkInset{4, 4};

} // namespace

View BaseBagItem::Grid()
{
    const ListOptions options{.spacing = {Space::Medium, Space::Medium}, .maxRow = kColumns};
    return Make<UGridListView>(Make<BaseBagItem>(), options);
}

Ref<Texture> BaseBagItem::IconOf(const BagItem& item)
{
    const ResMgr& art = ResMgr::S();
    if (item.itemType == ItemType::Frame) return art.GetGameFrame(item.IconResName());
    if (item.itemType == ItemType::Background) return art.GetGameBackGround(item.IconResName());
    return art.GetGameBackgroundEffect(item.IconResName());
}

View BaseBagItem::Layout()
{
    // clang-format off
    return Tappable(Well(Box(
        Shape(Colors::AccentTint, Corner::Card).As("SelectedBG", m_goSelectedBG).Fill().Hidden(),
        Icon("lock", IconSize::Large, Colors::Faint).As("LockImage", m_imageLock).Hidden(),
        Card(Box(Motif("palette"))).As("IconBg", m_goIconBg).Size(kFrameSize - Space::Small).Hidden(),
        Picture().With<ShadeColor>().As("ItemImage", m_imageIcon).Hidden(),
        Row(0, Strong("").Bind(m_textPrice)).Padding({Space::Medium, Space::Tight}).Backed(Colors::Card, Corner::Round)
            .As("Buy", m_buttonBuy).Pin(Anchor::Bottom, {0, Space::Small}).Hidden(),
        IconBadge("check", Colors::Green).As("Selected", m_goSelected).Pin(Anchor::BottomRight, kMarkInset).Hidden(),
        Badge(Term("NewPicture")).As("NewItem", m_goNewItem).Pin(Anchor::TopLeft, kMarkInset).Hidden())))
        .Size(kCellSize).OnClick(this, &BaseBagItem::OnClickButtonMain);
    // clang-format on
}

// The item behind realData must exist, since it is read at once, and must outlive its stay in the
// cell, since a tap reads it again. The status comes from the caller and not from the item, so a
// cell can show a state that the item is no longer in.
void BaseBagItem::Refresh(const BagItemShow& bagItem, Ref<Texture> iconSprite, Clicked onClickItemCallback)
{
    m_bagItem = bagItem;
    m_clickItemCallback = std::move(onClickItemCallback);
    m_imageLock->SetActive(Status() == ItemStatus::Locked);
    m_goSelectedBG->SetActive(Status() != ItemStatus::Locked);
    m_goSelected->SetActive(Status() == ItemStatus::Selected);
    m_goNewItem->SetActive(Status() == ItemStatus::NewAvailable);
    RefreshIcon(*bagItem.realData, std::move(iconSprite));
}

void BaseBagItem::RefreshIcon(const BagItem& item, Ref<Texture> iconSprite)
{
    const bool isFrame = item.itemType == ItemType::Frame;
    const bool isDefault = isFrame && item.index == BagItem::kDefaultFrame;
    // An empty texture means that there is no picture to show. A frame without one shows its price
    // instead, and a background without one shows neither. A frame with one gets the card behind
    // it too, unless it is the default frame.
    m_imageIcon->SetActive(static_cast<bool>(iconSprite));
    m_goIconBg->SetActive(isFrame && !isDefault && iconSprite);
    m_buttonBuy->SetActive(isFrame && !iconSprite);

    Node& icon = m_imageIcon->GetNode();
    const float side = isDefault ? kDefaultFrameSize : isFrame ? kFrameSize : kBackgroundSize;
    icon.SetSize({side, side});
    m_imageIcon->SetCornerRadius(isFrame ? 0 : Corner::Card);
    if (isFrame) {
        ShowFrame(*m_imageIcon, iconSprite, item.index);
        // The price comes from DataManager and not from the item, so all frame cells filled at the
        // same moment show the same one.
        m_textPrice->SetText(fmt::format("#coin# {}", DataManager::S().FrameCurPrice()));
    } else {
        m_imageIcon->SetTexture(iconSprite);
        // A refilled cell may have held a frame before, so the shade is set on this path too and
        // not left as it was.
        icon.Get<ShadeColor>().SetColor(kWhite, kWhite);
    }
}

void BaseBagItem::OnClickButtonMain()
{
    // Until the first Refresh there is no item, and a tap does nothing.
    if (m_bagItem.realData) OnClickItem(m_bagItem.realData->index);
}

void BaseBagItem::OnClickItem(int index)
{
    // A copy: the answer fills this cell again.
    const Clicked callback = m_clickItemCallback;
    callback(index, GetNode());
}

} // namespace Palwick
