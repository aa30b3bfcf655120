#pragma once

#include <string>
#include <vector>

// What the catalogue stores about the player's pictures. Each class reads its preference when it is made, losing only
// the items that are damaged, and rewrites it at every change.

namespace Palwick {

/// Configuration ids, in the order in which they were added; part of the backup.
class StoredLevelIds {
public:
    explicit StoredLevelIds(const char* key);

    const std::vector<int>& All() const { return m_ids; }
    bool Contains(int id) const;
    /// False when it was there already.
    bool Add(int id);
    void Remove(int id);

private:
    void Store() const;

    const char* m_key;
    std::vector<int> m_ids;
};

/// The ids of pictures that were opened, kept on this device only.
class EnteredLevelIds {
public:
    explicit EnteredLevelIds(const char* key);

    int Count() const { return static_cast<int>(m_ids.size()); }
    /// False when it was there already.
    bool Add(int id);
    void Clear();

private:
    void Store() const;

    const char* m_key;
    std::vector<std::string> m_ids;
};

/// How many hints each picture has taken.
class HintRecords {
public:
    HintRecords();

    int Count(int id) const;
    void Add(int id, int count);
    void Remove(int id);
    void Clear();

private:
    struct Record {
        int id;
        int count;
    };

    void Store() const;

    std::vector<Record> m_records;
};

} // namespace Palwick
