/*
 * Lays out the picture, lock, check mark and new tag of a bag cell, with all but the picture
 * hidden until a subclass shows them. A tap passes the item's own index to OnClick, and does
 * nothing while bagItem is null.
 */
#include "rewards/bag/BagItemBaseCell.h"

#include "player/state/BagItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View BagItemBaseCell::Layout()
{
    // clang-format off
    return Tappable(Box(
        Shape(Colors::AccentTint, Corner::Card).As("CheckerBgObj", m_checkerBgObj).Fill().Hidden(),
        Picture().As("ItemImage", m_itemImage).Fill(Space::Small),
        Icon("lock", IconSize::Large, Colors::Faint).As("LockObj", m_lockObj).Hidden(),
        IconBadge("check", Colors::Green).As("CheckerObj", m_checkerObj).Pin(Anchor::BottomRight).Hidden(),
        Badge(Term("NewPicture")).As("NewTagObj", m_newTagObj).Pin(Anchor::TopLeft).Hidden()))
        .OnClick(this, [this] { if (bagItem) OnClick(bagItem->index); });
    // clang-format on
}

} // namespace Palwick
