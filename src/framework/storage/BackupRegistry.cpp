/*
 * Converts the list of backed-up keys between entries and a flat text of alternating keys and type
 * numbers. Entries are matched by key, so setting a key twice still leaves one entry.
 */
#include "framework/storage/BackupRegistry.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zeltor {

BackupRegistry BackupRegistry::Parse(std::string_view text)
{
    BackupRegistry registry;
    const std::vector<std::string> parts = Engine::Split(text, ',');
    // The text ends in a comma, and the `i + 1` bound drops a last part that has no partner.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        // A type that is not a number becomes -1 and fails the range check.
        const int type = Engine::ParseInt(parts[i + 1]).value_or(-1);
        if (type >= 0 && type <= static_cast<int>(ValueType::String))
            registry.Set(parts[i], static_cast<ValueType>(type));
    }
    return registry;
}

std::string BackupRegistry::Text() const
{
    std::string text;
    // The enum's order is part of the stored format: Float is 0, Int 1 and String 2.
    for (const Entry& entry : m_entries)
        text += fmt::format("{},{},", entry.key, static_cast<int>(entry.type));
    return text;
}

bool BackupRegistry::Set(std::string_view key, ValueType type)
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry != m_entries.end()) {
        entry->type = type;
        return false;
    }
    m_entries.push_back({std::string(key), type});
    return true;
}

bool BackupRegistry::Remove(std::string_view key)
{
    return std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; }) > 0;
}

} // namespace Zeltor
