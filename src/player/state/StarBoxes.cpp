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
    ++DataManager::S().GetAwardGameData().starnew;
    EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox);
}

void StarBoxes::OpenStarNewBox()
{
    if (starNewCount.Get() < GetStarBoxOpenStar()) return;
    starNewCount.Add(-GetStarBoxOpenStar());
    openStarBoxCount.Add();
    GiveStarBoxAward();
}

void StarBoxes::GiveStarBoxAward()
{
    DataManager& data = DataManager::S();
    AwardGameData& award = data.GetAwardGameData();
    award.coin = Random::S().Range(kFewestCoins, kMostCoins + 1);
    award.brush = award.hint = 0;
    data.AddCurrency(ConstData::eCurrencyId::Coin, award.coin, false);
    award.backgroundIndex = HoldsBackground(openStarBoxCount.Get()) ? data.UnlockOneBackground() : -1;
}

} // namespace Palwick
