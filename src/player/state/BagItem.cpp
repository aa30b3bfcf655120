/*
 * Items keep no status: they read and write it through the bag by type and index, and build their
 * resource names from the same pair.
 */
#include "player/state/BagItem.h"

#include "player/state/Bag.h"

namespace Palwick {

BagItem::ItemStatus BagItem::Status() const
{
    return m_bag.GetBagItemStatus(itemType, index);
}

void BagItem::SetStatus(ItemStatus status)
{
    m_bag.SetBagItemStatus(itemType, index, status);
}

std::string BagItem::IconResName() const
{
    return (itemType == ItemType::Frame ? "frame_icon_" : "background_icon_") + std::to_string(index);
}

std::string BagItem::AssetsName() const
{
    return (itemType == ItemType::Frame ? "picture_frame_" : "background_") + std::to_string(index);
}

} // namespace Palwick
