/*
 * Chooses the level-up currency by remainder: level 10 pays a brush if HasBrush is true, level 12
 * a hint.
 */
#include "player/state/LevelUpGift.h"

#include "player/experiments/ABTestManager.h"

namespace Palwick {

ConstData::eCurrencyId LevelUpGift(int level)
{
    constexpr int kLevelsPerBrush = 5;
    const bool isBrush = ABTestManager::HasBrush() && level % kLevelsPerBrush == 0;
    return isBrush ? ConstData::eCurrencyId::Brush : ConstData::eCurrencyId::Hint;
}

} // namespace Palwick
