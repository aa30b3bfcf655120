/*
 * Keeps a reward as two parallel lists, currencies and counts, which `Pay` books and `PopupInputs`
 * packs for the pop-up.
 */
#include "daily/DailyAward.h"

#include "player/DataManager.h"

namespace Palwick {

void DailyAward::Pay(bool notify) const
{
    // Only `ids` bounds the loop, so `counts` needs at least as many entries.
    for (size_t i = 0; i < ids.size(); ++i)
        DataManager::S().AddCurrency(ids[i], counts[i], notify);
}

Args DailyAward::PopupInputs(Vec2 origin, int adId, std::function<void()> onDoubled) const
{
    return {ids, counts, adId, origin, std::move(onDoubled)};
}

DailyAward SignInAward(int day)
{
    constexpr auto kCoin = ConstData::eCurrencyId::Coin;
    constexpr auto kHint = ConstData::eCurrencyId::Hint;
    const std::array<DailyAward, SignIn::kStreakDays> awards{{
        {{kCoin}, {20}},
        {{kHint}, {1}},
        {{kCoin, kHint}, {20, 1}},
        {{kCoin, kHint}, {50, 1}},
        {{kHint}, {2}},
        {{kCoin, kHint}, {20, 2}},
        {{kCoin, kHint}, {50, 2}},
    }};
    // Day 1 reads entry 0, 20 coins. `at` throws for a day below 1 or past the streak.
    return awards.at(day - 1);
}

} // namespace Palwick
