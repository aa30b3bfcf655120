/*
 * Converts parsed feed tables into plain rows, lists and maps, keeping no state between calls.
 * Most readers copy each row in table order; the ad reader filters, and the last two regroup rows
 * by key.
 */
#include "content/tables/TuningTables.h"

#include "engine/core/Json.h"
#include "framework/util/JsonHelper.h"

namespace Palwick {

std::vector<LevelAdDataInfo> ReadLevelAdData(const Json& table)
{
    std::vector<LevelAdDataInfo> rows;
    for (const Json& row : table.Items()) {
        // A row needs the number 1 here; one without the mark is left out.
        if (JsonHelper::GetInt(row, "valid") != 1) continue;
        rows.push_back(
            {JsonHelper::GetInt(row, "configID"), JsonHelper::GetInt(row, "info"), JsonHelper::GetInt(row, "group")});
    }
    return rows;
}

std::vector<LevelChoiceDataInfo> ReadLevelChoiceData(const Json& table)
{
    std::vector<LevelChoiceDataInfo> rows;
    for (const Json& row : table.Items())
        rows.push_back({JsonHelper::GetString(row, "pictureUniqueName"), JsonHelper::GetInt(row, "group")});
    return rows;
}

std::vector<T4RetainInfo> ReadT4Retain(const Json& table)
{
    std::vector<T4RetainInfo> rows;
    for (const Json& row : table.Items())
        rows.push_back({JsonHelper::GetInt(row, "t4"), JsonHelper::GetFloat(row, "retain")});
    return rows;
}

// Keeps the table's order, and ids that come twice.
std::vector<int> ReadConfigIds(const Json& table)
{
    std::vector<int> ids;
    for (const Json& row : table.Items())
        ids.push_back(JsonHelper::GetInt(row, "configID"));
    return ids;
}

ABTestNames ReadABTestNames(const Json& table)
{
    ABTestNames versions;
    for (const Json& row : table.Items()) {
        // Each column other than ID is a version of the test, and its cells down the rows are that
        // version's names. A row with A = "cat" and B = "" adds "cat" to A and nothing to B.
        for (const auto& [version, value] : row.Entries()) {
            if (version == "ID") continue;
            // Creates the entry before the cell is checked, so a version whose cells are all empty
            // is still in the map, with an empty list.
            std::vector<std::string>& names = versions[version];
            if (std::string name = value.AsString().value_or(""); !name.empty()) names.push_back(std::move(name));
        }
    }
    return versions;
}

SpecialLevelPrices ReadSpecialLevels(const Json& table)
{
    SpecialLevelPrices prices;
    // try_emplace leaves an existing entry alone; assigning with [] would let the last price win.
    for (const Json& row : table.Items())
        prices.try_emplace(JsonHelper::GetInt(row, "configID"), JsonHelper::GetInt(row, "price"));
    return prices;
}

} // namespace Palwick
