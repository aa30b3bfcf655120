/*
 * Routes the text of a feed table to the setter that takes it. AssetNameOf gives the name for
 * loading and for the log, ParseTable turns the text into rows, and a reader from TuningTables
 * gives them the type that the feed expects. Shipped and other texts take the same path through
 * ApplyFeedTable.
 */
#include "content/tables/FeedTables.h"

#include "content/feed/CardPickVersionBManager.h"
#include "content/tables/TableText.h"
#include "content/tables/TuningTables.h"

namespace Palwick {

const char* AssetNameOf(FeedTable table)
{
    // Indexed by the enum's value, so the names must stand in the order of FeedTable. The
    // assertion below compares only the counts and would not notice two names swapped.
    constexpr std::array kNames = {"LevelAdData", "LevelChoiceData", "LevelABTestChoiceData", "T4Retain",
        "LevelNoPickData", "LevelRecommendData", "LevelABTestRecommendData", "LevelVideoUnlockData"};
    static_assert(kNames.size() == kFeedTables.size());
    return kNames[static_cast<size_t>(table)];
}

void ApplyFeedTable(FeedTable table, std::string_view text)
{
    const std::optional<Json> rows = ParseTable(AssetNameOf(table), text);
    // Leaves before any setter runs, which is how the feed keeps its earlier data. A table that
    // parses but has no rows does go on, and replaces that data with an empty list.
    if (!rows) return;
    CardPickVersionBManager& feed = CardPickVersionBManager::S();
    switch (table) {
    case FeedTable::Ad: return feed.SetLevelAdData(ReadLevelAdData(*rows));
    case FeedTable::Choice: return feed.SetLevelChoiceInfos(ReadLevelChoiceData(*rows));
    case FeedTable::ABTestChoice: return feed.SetABTestLevelChoiceInfos(ReadABTestNames(*rows));
    case FeedTable::T4Retain: return feed.SetT4Retain(ReadT4Retain(*rows));
    case FeedTable::NoPick: return feed.SetLevelNoPick(ReadConfigIds(*rows));
    case FeedTable::Recommend: return feed.SetLevelRecommend(ReadConfigIds(*rows));
    case FeedTable::ABTestRecommend: return feed.SetLevelABTestRecommendNames(ReadABTestNames(*rows));
    case FeedTable::VideoUnlock: return feed.SetSpecialLevels(ReadSpecialLevels(*rows));
    }
}

void ApplyShippedFeedTable(FeedTable table)
{
    ApplyFeedTable(table, ShippedTableText(AssetNameOf(table)));
}

} // namespace Palwick
