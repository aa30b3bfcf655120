/*
 * Decides which items the bag shows and carries out a selection. The lists keep the order that
 * DataManager gives and pair each item with its status at that moment, so callers fetch them again
 * after a change.
 */
#include "rewards/bag/BagRules.h"

#include "framework/events/EventSystem.h"
#include "player/DataManager.h"

namespace Palwick {

using ItemStatus = BagItem::ItemStatus;

namespace {

std::vector<BagItemShow> ShownBagItems(const std::vector<BagItem*>& inDisplayOrder)
{
    constexpr size_t kColumns = BaseBagItem::kColumns;
    constexpr size_t kLockedRows = 2;
    std::vector<BagItemShow> items;
    items.reserve(inDisplayOrder.size());
    for (BagItem* item : inDisplayOrder)
        items.push_back({item, item->Status()});
    const size_t owned = items.size() - std::ranges::count(items, ItemStatus::Locked, &BagItemShow::status);
    // Owned items are rounded up to full rows. If kColumns were 3, 4 owned items would need 2
    // rows, and with the locked rows 12 items would be shown, or fewer if the list is shorter.
    const size_t rows = (owned + kColumns - 1) / kColumns + kLockedRows;
    items.resize(std::min(items.size(), rows * kColumns));
    return items;
}

} // namespace

std::vector<BagItemShow> GetAllShowBagFrame()
{
    return ShownBagItems(DataManager::S().GetAllBagFrameSort());
}

std::vector<BagItemShow> GetAllShowBagBackground()
{
    return ShownBagItems(DataManager::S().GetAllBagBackgroundSort());
}

int FirstWithStatus(const std::vector<BagItemShow>& items, ItemStatus status)
{
    return static_cast<int>(std::ranges::find(items, status, &BagItemShow::status) - items.begin());
}

void SelectBagItem(BagItem& item)
{
    DataManager& data = DataManager::S();
    const bool isFrame = item.itemType == BagItem::ItemType::Frame;
    // The item in use steps down before the new one is selected. In the other order, choosing the
    // item already in use would leave nothing selected.
    if (BagItem* inUse = isFrame ? data.GetSelectedBagFrame() : data.GetSelectedBagBackground())
        inUse->SetStatus(ItemStatus::Normal);
    item.SetStatus(ItemStatus::Selected);
    EventSystem::S().Send(isFrame ? ePropertyMessage::ChangeFrame : ePropertyMessage::ChangeBackground);
}

} // namespace Palwick
