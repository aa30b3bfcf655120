#pragma once

#include "content/feed/Levels.h"
#include "content/feed/Pick.h"
#include "content/feed/QuotaTable.h"

#include <string>

// What the feed tells testers of its picks, in the cells' captions and in the debug menu.

namespace Palwick {

class LevelResData;

/// Notes on the picture which rule picked it, and a trace for its caption.
void Mark(const Pick& pick, PickSource source);
/// The same for pictures that were taken because there were too few to pick from.
void MarkAsLeftOver(const Levels& levels);

/// "1-2-3-4-[5,6]": the four tags, then the main tags.
std::string TagsText(const LevelResData& data);

/// The reference picture may be null.
std::string PickReport(
    const std::vector<Pick>& picks, int refreshTimes, const Quota& quota, const LevelResData* reference);

} // namespace Palwick
