/*
 * Keeps three kinds of player records as comma-separated text, each loaded in its constructor and
 * written back whole by its Store. Completed and rewarded ids and the hint counts go through
 * PlayerPrefsMgr, the entered ids through Preferences. Nothing is held back for later: every
 * method that changes a record stores it before it returns.
 */
#include "content/catalogue/LevelRecords.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/storage/PlayerPrefsMgr.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr const char* kHintRecordsKey = "QV_USEHINTRECORDS";

template <class Item>
std::string Joined(const std::vector<Item>& items)
{
    return fmt::to_string(fmt::join(items, ","));
}

} // namespace

// Only the pointer to the key is kept, so the text must outlive the object, as a string literal
// does.
StoredLevelIds::StoredLevelIds(const char* key) : m_key(key)
{
    // A piece that is no number becomes 0 and is dropped together with zero and negative ids:
    // "12,x,-3,40" gives 12 and 40.
    for (const std::string& piece : Split(PlayerPrefsMgr::GetString(key), ','))
        if (const int id = ParseInt(piece).value_or(0); id > 0) m_ids.push_back(id);
}

bool StoredLevelIds::Contains(int id) const
{
    return std::ranges::find(m_ids, id) != m_ids.end();
}

bool StoredLevelIds::Add(int id)
{
    if (Contains(id)) return false;
    m_ids.push_back(id);
    Store();
    return true;
}

void StoredLevelIds::Remove(int id)
{
    // Takes out every copy, since the constructor doesn't filter repeated ids, and writes only if
    // something went.
    if (std::erase(m_ids, id) > 0) Store();
}

void StoredLevelIds::Store() const
{
    PlayerPrefsMgr::SetString(m_key, Joined(m_ids), true);
}

EnteredLevelIds::EnteredLevelIds(const char* key) : m_key(key)
{
    // An empty preference is not split, so that no empty piece can end up being counted as an id.
    if (const std::string stored = Preferences::GetString(key); !stored.empty()) m_ids = Split(stored, ',');
}

bool EnteredLevelIds::Add(int id)
{
    // Ids are compared as text, which works because to_string spells each number in one way only.
    std::string text = std::to_string(id);
    if (std::ranges::find(m_ids, text) != m_ids.end()) return false;
    m_ids.push_back(std::move(text));
    Store();
    return true;
}

void EnteredLevelIds::Clear()
{
    m_ids.clear();
    Store();
}

void EnteredLevelIds::Store() const
{
    Preferences::SetString(m_key, Joined(m_ids));
}

// Each item is an id and a count, so "7-2,9-1" means two hints for picture 7 and one for 9. Items
// of any other shape are skipped, and the first one wins if an id is repeated.
HintRecords::HintRecords()
{
    for (const std::string& item : Split(PlayerPrefsMgr::GetString(kHintRecordsKey), ',')) {
        const std::vector<std::string> parts = Split(item, '-');
        if (parts.size() != 2) continue;
        const auto id = ParseInt(parts[0]);
        const auto count = ParseInt(parts[1]);
        if (id && count && std::ranges::find(m_records, *id, &Record::id) == m_records.end())
            m_records.push_back({*id, *count});
    }
}

int HintRecords::Count(int id) const
{
    const auto record = std::ranges::find(m_records, id, &Record::id);
    return record == m_records.end() ? 0 : record->count;
}

// Adds to what is there: a record of 2 and a further 3 are stored as 5.
void HintRecords::Add(int id, int count)
{
    const auto record = std::ranges::find(m_records, id, &Record::id);
    if (record == m_records.end())
        m_records.push_back({id, count});
    else
        record->count += count;
    Store();
}

void HintRecords::Remove(int id)
{
    std::erase_if(m_records, [id](const Record& record) { return record.id == id; });
    Store();
}

void HintRecords::Clear()
{
    m_records.clear();
    Store();
}

void HintRecords::Store() const
{
    std::vector<std::string> items;
    for (const Record& record : m_records)
        items.push_back(fmt::format("{}-{}", record.id, record.count));
    PlayerPrefsMgr::SetString(kHintRecordsKey, Joined(items), false);
}

} // namespace Palwick
