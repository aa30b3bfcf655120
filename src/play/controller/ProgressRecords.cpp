/*
 * Keeps the records in a map for lookup by key, and the same keys in a list for the order in which
 * the pictures were started. Adding and removing change both together, so each listed key has its
 * record, and `ToJson` relies on that when it walks the list. Reading a file goes through the same
 * `Add` as playing does.
 */
#include "play/controller/ProgressRecords.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Palwick {

std::shared_ptr<LevelSaveData> ProgressRecords::Find(const LevelInfo& picture) const
{
    const auto entry = m_records.find(KeyOf(picture));
    return entry == m_records.end() ? nullptr : entry->second;
}

void ProgressRecords::Add(LevelInfo& picture)
{
    Add(KeyOf(picture), picture.SharedSaveData());
}

void ProgressRecords::Add(std::string key, std::shared_ptr<LevelSaveData> record)
{
    // The key is copied into the map, so that it can still be moved into the list. If it is
    // already there, the first record stays and the order does not change.
    if (m_records.try_emplace(key, std::move(record)).second) m_order.push_back(std::move(key));
}

void ProgressRecords::Remove(const LevelInfo& picture)
{
    const std::string key = KeyOf(picture);
    if (m_records.erase(key) > 0) std::erase(m_order, key);
}

std::string ProgressRecords::KeyOf(const LevelInfo& picture) const
{
    return m_keying == Keying::ConfigId ? std::to_string(picture.ConfigId()) : picture.UniqueName();
}

Json ProgressRecords::ToJson() const
{
    Json levels = Json::MakeArray();
    for (const std::string& key : m_order) {
        // A key "42" is written as the number 42. One that does not parse, such as a name, stays a
        // string.
        const std::optional<int> id = m_keying == Keying::ConfigId ? ParseInt(key) : std::nullopt;
        levels.Append(Json::MakeObject({{"key", id ? Json(*id) : Json(key)}, {"data", m_records.at(key)->ToJson()}}));
    }
    Json file;
    file.Set("levels", std::move(levels));
    return file;
}

bool ProgressRecords::IsSound(const Json& file)
{
    if (!file["levels"].IsArray()) return false;
    return std::ranges::all_of(file["levels"].Items(), [](const Json& level) {
        const Json& key = level["key"];
        return (key.IsNumber() || key.IsString()) && LevelSaveData::IsSound(level["data"]);
    });
}

// A record whose key is of the other keying is kept as it is, so that the next save does not lose it.
void ProgressRecords::FromJson(const Json& file)
{
    for (const Json& level : file["levels"].Items()) {
        const Json& key = level["key"];
        if (!key.IsNumber() && !key.IsString()) continue;
        auto record = std::make_shared<LevelSaveData>();
        record->FromJson(level["data"]);
        // The number 42 becomes "42", the text that `KeyOf` builds for that id. If a file repeats
        // a key, its first record wins.
        Add(key.IsString() ? *key.AsString() : std::to_string(TruncateToInt(*key.AsNumber())), std::move(record));
    }
}

} // namespace Palwick
