#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zeltor {

/// The preference keys that a backup holds, with their types, in the order in which they were first set.
/// It is stored as "QV_COIN,1,QV_NAME,2,".
class BackupRegistry {
public:
    enum class ValueType { Float, Int, String };

    struct Entry {
        std::string key;
        ValueType type;
    };

    /// Leaves out a pair whose type it does not know.
    static BackupRegistry Parse(std::string_view text);
    std::string Text() const;

    /// True when the key is new.
    bool Set(std::string_view key, ValueType type);
    /// True when the key was there.
    bool Remove(std::string_view key);

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace Zeltor
