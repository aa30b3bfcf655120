#include "content/tables/FeedTables.h"

#include "content/tables/TableText.h"
#include "content/tables/TuningTables.h"

namespace Palwick {

const char* AssetNameOf(FeedTable table)
{
    constexpr std::array kNames = {"LevelAdData", "LevelChoiceData", "LevelABTestChoiceData", "T4Retain",
        "LevelNoPickData", "LevelRecommendData", "LevelABTestRecommendData", "LevelVideoUnlockData"};
    static_assert(kNames.size() == kFeedTables.size());
    return kNames[static_cast<size_t>(table)];
}

void ApplyFeedTable(FeedTable table, std::string_view text)
{
    const std::optional<Json> rows = ParseTable(AssetNameOf(table), text);
    if (!rows) return;
}

void ApplyShippedFeedTable(FeedTable table)
{
    ApplyFeedTable(table, ShippedTableText(AssetNameOf(table)));
}

} // namespace Palwick
