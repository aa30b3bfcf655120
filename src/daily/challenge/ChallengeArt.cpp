/*
 * Finds art by a numbered name, "crown_2" for state 2, and sizes a crown as a multiple of its
 * calendar size.
 */
#include "daily/challenge/ChallengeArt.h"

#include "ui/kit/Kit.h"

namespace Palwick {

Ref<Texture> CrownArt(int state)
{
    return Art("crown_" + std::to_string(state));
}

View Crown(int state, float scale)
{
    return Picture(CrownArt(state)).Size(kCrownSize.x * scale, kCrownSize.y * scale);
}

Ref<Texture> TrophyArt(int tier)
{
    return Art("month_trophy_" + std::to_string(tier));
}

} // namespace Palwick
