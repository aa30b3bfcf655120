#pragma once

#include "sound/Track.h"

namespace ContentTool {

/// Sixteen slow bars in C major, a music box over a harp, made to be played round and round.
Track Music();

} // namespace ContentTool
