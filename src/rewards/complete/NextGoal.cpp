/*
 * Weighs the next level against the star box, both counted in pictures still to finish.
 */
#include "rewards/complete/NextGoal.h"

#include "play/controller/Completion.h"

namespace Palwick {

NextGoal NextGoal::Of(const Standing& standing)
{
    const int missing = standing.nextLevelStart - standing.experience;
    // Rounds up, as a part of a picture cannot be played: at 10 a picture, 25 missing would give
    // (25 + 9) / 10 = 3.
    const int toLevel = (missing + kExperiencePerPicture - 1) / kExperiencePerPicture;
    const bool wantsStars = standing.starsMissing > 0;
    const bool isLevelNearer = standing.experience != standing.levelStart && toLevel < standing.starsMissing;
    // On a tie the star box wins, as toLevel must be strictly smaller.
    if (missing > 0 && (!wantsStars || isLevelNearer)) return {Kind::Level, toLevel};
    if (wantsStars && !standing.isChallenge) return {Kind::StarBox, standing.starsMissing};
    return {};
}

} // namespace Palwick
