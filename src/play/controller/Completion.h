#pragma once

#include "content/level/LevelInfoPtr.h"

namespace Palwick {

/// Pays for a finished picture, if that has not been done before, and enters it in the catalogue, the player's state
/// and the statistics.
void BookCompletion(const LevelInfoPtr& picture);

} // namespace Palwick
