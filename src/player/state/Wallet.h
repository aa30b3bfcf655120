#pragma once

#include "player/ConstData.h"

#include <map>

namespace Palwick {

/// The player's coins, hints and brushes. Brushes are held only in the A/B variant that has them; a currency that is
/// not held reads 0 and cannot be changed.
class Wallet {
public:
    int GetCurrencyCount(ConstData::eCurrencyId id) const;
    int CoinNum() const { return GetCurrencyCount(ConstData::eCurrencyId::Coin); }

    /// Too few coins open the coin shop.
    bool TrySpendCurrency(ConstData::eCurrencyId id, int count);
    /// `count` may be negative. Hints and brushes are always announced, and coins only with `bNotification`.
    void AddCurrency(ConstData::eCurrencyId id, int count, bool bNotification)
    {
        ChangeCurrency(id, count, bNotification);
    }
    void ChangeCurrency(ConstData::eCurrencyId id, int count, bool bPlayAni);

protected:
    void LoadWallet();
    /// Once for each install.
    void GrantStartingCoins();

private:
    std::map<ConstData::eCurrencyId, int> m_dicCurrency;
};

} // namespace Palwick
