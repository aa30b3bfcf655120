/*
 * Splits an award into the prizes that the chest shows, with a fixed number of slots before any
 * background.
 */
#include "rewards/starbox/StarBoxRewardItem.h"

#include "player/state/AwardGameData.h"

namespace Palwick {

std::vector<StarBoxRewardItem> StarBoxRewardItem::Of(const AwardGameData& award)
{
    std::vector<StarBoxRewardItem> items;
    if (award.brush > 0) items.push_back({StarBoxRewardType::Brush, award.brush});
    if (award.hint > 0) items.push_back({StarBoxRewardType::Hint, award.hint});
    // At most two tools leave at least one coin slot. A brush and 101 coins give coin slots of 50
    // and 51.
    const int coinSlots = kSlotCount - static_cast<int>(items.size());
    items.resize(kSlotCount, {StarBoxRewardType::Coin, award.coin / coinSlots});
    items.back().value += award.coin % coinSlots;
    if (award.backgroundIndex >= 0) items.push_back({StarBoxRewardType::Background, 1});
    return items;
}

} // namespace Palwick
