#pragma once

#include "content/feed/Levels.h"
#include "content/feed/Pick.h"
#include "content/feed/QuotaTable.h"

namespace Palwick {

class LevelResData;

/// Picks `count` pictures, or the whole of a smaller pool, in the order of picking. Each style gets its share of the
/// quota, filled with what most resembles the reference picture, which may be null; the best of the rest fill any gap.
std::vector<Pick> PickBatch(Levels pool, int count, const Quota& quota, const LevelResData* reference);

} // namespace Palwick
