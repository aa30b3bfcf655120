#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

namespace Palwick {

/// Picture ids in order, each once, kept under a preference key as "12,7,40". Changes stay in memory until `Save`.
/// An id that the catalogue lacks keeps its place: its picture may come back with the next download.
class StoredIdList {
public:
    explicit StoredIdList(std::string_view key) : m_key(key) {}

    /// Keeps the positive numbers of a damaged text; `log` reports the other numbers.
    void ReadSaveIds(bool log);
    void Save() const;
    void SaveUnlessEmpty() const;

    const std::vector<int>& Ids() const { return m_ids; }
    bool IsEmpty() const { return m_ids.empty(); }
    bool Contains(int id) const { return m_members.contains(id); }

    // False when it was there already.
    bool Prepend(int id);
    bool Append(int id);

    void Append(const std::vector<int>& ids);
    void Remove(const std::vector<int>& ids);
    void Clear();

private:
    std::string_view m_key;
    std::vector<int> m_ids;
    std::unordered_set<int> m_members;
};

} // namespace Palwick
