/*
 * Fills the two records that award screens read: the items just given, and the player's totals
 * copied from the data manager, which must be taken before the award is added.
 */
#include "player/state/AwardGameData.h"

#include "player/DataManager.h"

namespace Palwick {

// Leaves `starnew` and `exp` alone, since they are counted elsewhere.
void AwardGameData::SetItemData(int coins, int brushes, int hints, int background)
{
    coin = coins;
    brush = brushes;
    hint = hints;
    backgroundIndex = background;
}

void HistoryGameData::SetData()
{
    const DataManager& data = DataManager::S();
    level = data.Level();
    exp = data.ExpNew();
    coin = data.CoinNum();
    brush = data.GetCurrencyCount(ConstData::eCurrencyId::Brush);
    hint = data.GetCurrencyCount(ConstData::eCurrencyId::Hint);
}

} // namespace Palwick
