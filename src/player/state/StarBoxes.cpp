/*
 * Turns stars into boxes and boxes into awards. AddStarNewCount collects, and OpenStarNewBox takes
 * the price off, so 5 stars leave 2 towards the next box.
 */
#include "player/state/StarBoxes.h"

#include "engine/core/Random.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"

namespace Palwick {

namespace {

constexpr int kFewestCoins = 17;
constexpr int kMostCoins = 22;

} // namespace

void StarBoxes::AddStarNewCount()
{
    starNewCount.Add();
    Player::all_star_count.Add();
    DataManager::S().GetAwardGameData().AddStarNew();
    EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox);
}

void StarBoxes::OpenStarNewBox()
{
    if (starNewCount.Get() < GetStarBoxOpenStar()) return;
    starNewCount.Add(-GetStarBoxOpenStar());
    // Counted before the award is given, because GiveStarBoxAward reads this number to decide on a
    // background: boxes 1, 3, 7, 12, 17 and so on hold one.
    openStarBoxCount.Add();
    GiveStarBoxAward();
}

void StarBoxes::GiveStarBoxAward()
{
    DataManager& data = DataManager::S();
    const int coins = Random::S().Range(kFewestCoins, kMostCoins + 1);
    data.AddCurrency(ConstData::eCurrencyId::Coin, coins, false);
    const int background = HoldsBackground(openStarBoxCount.Get()) ? data.UnlockOneBackground() : -1;
    data.GetAwardGameData().SetItemData(coins, 0, 0, background);
}

} // namespace Palwick
