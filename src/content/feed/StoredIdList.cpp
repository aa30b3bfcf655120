/*
 * Holds the ids twice, in a vector for their order and in a set for quick membership tests; every
 * change must keep the two in step.
 */
#include "content/feed/StoredIdList.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

void StoredIdList::ReadSaveIds(bool log)
{
    Clear();
    for (const std::string& piece : Split(Preferences::GetString(m_key), ',')) {
        const std::optional<int> id = ParseInt(piece);
        if (!id) continue;
        // From "12,x,-3,7,12" the list keeps 12 and 7. The log names -3 and the second 12, while x
        // is passed over silently.
        const bool isKept = *id > 0 && Append(*id);
        if (!isKept && log) Log::i("{} error id {}", m_key, *id);
    }
}

void StoredIdList::Save() const
{
    Preferences::SetString(m_key, fmt::format("{}", fmt::join(m_ids, ",")));
}

void StoredIdList::SaveUnlessEmpty() const
{
    // An empty list leaves the stored text alone, whereas `Save` would overwrite it with an empty
    // one.
    if (!IsEmpty()) Save();
}

bool StoredIdList::Prepend(int id)
{
    if (!m_members.insert(id).second) return false;
    m_ids.insert(m_ids.begin(), id);
    return true;
}

bool StoredIdList::Append(int id)
{
    if (!m_members.insert(id).second) return false;
    m_ids.push_back(id);
    return true;
}

void StoredIdList::Append(const std::vector<int>& ids)
{
    for (const int id : ids)
        Append(id);
}

void StoredIdList::Remove(const std::vector<int>& ids)
{
    for (const int id : ids)
        m_members.erase(id);
    // The set has already lost the ids, so one pass drops them all from the vector.
    std::erase_if(m_ids, [this](int id) { return !Contains(id); });
}

void StoredIdList::Clear()
{
    m_ids.clear();
    m_members.clear();
}

} // namespace Palwick
