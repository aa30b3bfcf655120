#pragma once

#include "content/level/LevelInfoPtr.h"

#include <string>

namespace Palwick {

// What a picture pays when it is finished for the first time.
inline constexpr int kExperiencePerPicture = 3;
inline constexpr int kCoinsPerPicture = 20;

/// The time and the tools that a picture has taken, as the statistics want them at the end of a visit.
std::string DescribeEffort(LevelInfo& picture);

/// Pays for a finished picture, if that has not been done before, and enters it in the catalogue, the player's state
/// and the statistics.
void BookCompletion(const LevelInfoPtr& picture);

} // namespace Palwick
