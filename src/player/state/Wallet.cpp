/*
 * Holds the balances in a map that LoadWallet fills from storage, and passes each change through
 * ChangeCurrency, which updates the map, the stored value and the listeners. A currency's presence
 * in the map is what makes it held, so LoadWallet must run before anything is granted or spent.
 */
#include "player/state/Wallet.h"

#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/experiments/ABTestManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

using ConstData::eCurrencyId;

namespace {

constexpr int kStartingCoins = 80;
constexpr StoredInt kHasStartingCoins{"SetPlayerPrefsDefaultValueAfterInit", 0, Storage::Direct};

StoredInt BalanceOf(eCurrencyId id)
{
    // The second value is the balance before anything is stored: 2 hints, 1 brush, no coins.
    if (id == eCurrencyId::Hint) return {"QV_HINT", 2};
    return id == eCurrencyId::Brush ? StoredInt{"QV_BRUSH", 1} : StoredInt{"QV_COIN", 0};
}

} // namespace

void Wallet::LoadWallet()
{
    m_dicCurrency.clear();
    for (const eCurrencyId id : {eCurrencyId::Coin, eCurrencyId::Hint, eCurrencyId::Brush})
        if (id != eCurrencyId::Brush || ABTestManager::HasBrush()) m_dicCurrency[id] = BalanceOf(id).Get();
}

void Wallet::GrantStartingCoins()
{
    if (kHasStartingCoins.IsOn()) return;
    // With the map still empty this call would change nothing, yet the flag below would be set and
    // the coins never granted.
    ChangeCurrency(eCurrencyId::Coin, kStartingCoins, true);
    kHasStartingCoins.Set(1);
}

int Wallet::GetCurrencyCount(eCurrencyId id) const
{
    const auto balance = m_dicCurrency.find(id);
    return balance == m_dicCurrency.end() ? 0 : balance->second;
}

bool Wallet::TrySpendCurrency(eCurrencyId id, int count)
{
    if (!m_dicCurrency.contains(id)) return false;
    // An exact balance is enough: 80 coins pay a price of 80 and leave 0.
    if (GetCurrencyCount(id) >= count) {
        ChangeCurrency(id, -count, true);
        return true;
    }
    if (id == eCurrencyId::Coin) UIManager::S().ShowPopup(eUIPopupClassName::CoinShop);
    return false;
}

void Wallet::ChangeCurrency(eCurrencyId id, int count, bool bPlayAni)
{
    if (!m_dicCurrency.contains(id)) return;
    // Before the balance changes: until its first gain, the count of all hints reads as the balance.
    if (id == eCurrencyId::Hint && count > 0) Player::AllHintCount().Add(count);
    if (id == eCurrencyId::Coin && count > 0) Player::earned_coin.Add(count);

    // The sum stops at the limits of int but not at zero; TrySpendCurrency is what compares the
    // balance with the price first.
    m_dicCurrency[id] = SaturatingAdd(m_dicCurrency[id], count);
    BalanceOf(id).Set(m_dicCurrency[id]);

    if (id != eCurrencyId::Coin)
        EventSystem::S().Send(ePropertyMessage::ChangeHint, {id, count, bPlayAni});
    else if (bPlayAni)
        EventSystem::S().Send(ePropertyMessage::ChangeCoin, {count, true});
}

} // namespace Palwick
