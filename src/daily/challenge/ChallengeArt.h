#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Palwick {

/// There is a crown for each state of a day from 1, and a trophy for each tier from 1.
inline constexpr int kCrownKinds = 4;
inline constexpr int kTrophyTiers = 4;
/// On a day of the calendar.
inline constexpr Vec2 kCrownSize{46, 37};

Ref<Texture> CrownArt(int state);
View Crown(int state, float scale);
/// Tier 0 is the empty place of a trophy.
Ref<Texture> TrophyArt(int tier);

} // namespace Palwick
