#pragma once

#include "player/ConstData.h"

namespace Palwick {

/// The one tool that reaching a level pays: a hint, or at every fifth level a brush for a player who has brushes.
ConstData::eCurrencyId LevelUpGift(int level);

} // namespace Palwick
