#pragma once

#include "framework/Prelude.h"

#include <map>

namespace Palwick {

struct T4RetainInfo {
    int t4 = 0;
    float retain = 0;

    bool operator==(const T4RetainInfo&) const = default;
};

struct LevelAdDataInfo {
    int configID = 0;
    /// The key under which the feed groups its ad pictures.
    int info = 0;
    int group = 0;

    bool operator==(const LevelAdDataInfo&) const = default;
};

struct LevelChoiceDataInfo {
    std::string uniqueName;
    int group = 0;

    bool operator==(const LevelChoiceDataInfo&) const = default;
};

/// The unique names that each version of an A/B test lists.
using ABTestNames = std::map<std::string, std::vector<std::string>>;
/// Unlock prices by configuration id.
using SpecialLevelPrices = std::map<int, int>;

// The formats of the library feed's tables. Each is an array of objects; anything else reads as an empty table.

/// Only the rows that are marked valid.
std::vector<LevelAdDataInfo> ReadLevelAdData(const Json& table);
std::vector<LevelChoiceDataInfo> ReadLevelChoiceData(const Json& table);
std::vector<T4RetainInfo> ReadT4Retain(const Json& table);
std::vector<int> ReadConfigIds(const Json& table);
ABTestNames ReadABTestNames(const Json& table);
/// An id that comes twice keeps its first price.
SpecialLevelPrices ReadSpecialLevels(const Json& table);

} // namespace Palwick
