#pragma once

#include "rewards/bag/BaseBagItem.h"

namespace Palwick {

/// The rows that the owned items need, and two more of locked ones to look forward to.
std::vector<BagItemShow> GetAllShowBagFrame();
std::vector<BagItemShow> GetAllShowBagBackground();

/// Its place in the list; the list's size when no item has that status.
int FirstWithStatus(const std::vector<BagItemShow>& items, BagItem::ItemStatus status);

/// An owned frame or background takes the place of the one in use, and the game is told.
void SelectBagItem(BagItem& item);

} // namespace Palwick
