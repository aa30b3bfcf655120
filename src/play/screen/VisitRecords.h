#pragma once

#include "content/level/LevelInfoPtr.h"

// What the catalogue, the player's history and the statistics are told about a visit to a picture.

namespace Palwick {

/// It has been loaded, and can be coloured.
void RecordVisitBegun(const LevelInfoPtr& picture);
/// The player has turned back before finishing it.
void RecordVisitAbandoned(const LevelInfoPtr& picture);

} // namespace Palwick
