#pragma once

#include <array>
#include <string_view>

namespace Palwick {

/// The tables of the configuration bundle that tune the library feed.
enum class FeedTable { Ad, Choice, ABTestChoice, T4Retain, NoPick, Recommend, ABTestRecommend, VideoUnlock };

inline constexpr std::array kFeedTables = {FeedTable::Ad, FeedTable::Choice, FeedTable::ABTestChoice,
    FeedTable::T4Retain, FeedTable::NoPick, FeedTable::Recommend, FeedTable::ABTestRecommend, FeedTable::VideoUnlock};

/// Its asset in the bundle, such as "LevelAdData".
const char* AssetNameOf(FeedTable table);

/// Reads a table and hands it to the feed, which keeps what it had when the text is empty or is not JSON.
void ApplyFeedTable(FeedTable table, std::string_view text);
/// The same with the copy that ships with the game.
void ApplyShippedFeedTable(FeedTable table);

} // namespace Palwick
