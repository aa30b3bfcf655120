#pragma once

#include "framework/Prelude.h"

#include <unordered_map>

namespace Palwick {

class LevelInfo;
struct LevelSaveData;

/// The progress of every started picture, in the order in which they were started, and its form in the save file.
/// The `GameManager` owns it.
class ProgressRecords {
public:
    /// Older saves name a picture instead of numbering it.
    enum class Keying { ConfigId, UniqueName };

    explicit ProgressRecords(Keying keying) : m_keying(keying) {}

    /// Null when none is held.
    std::shared_ptr<LevelSaveData> Find(const LevelInfo& picture) const;
    /// Holds the picture's own record, unless one is held already.
    void Add(LevelInfo& picture);
    void Remove(const LevelInfo& picture);

    Json ToJson() const;
    /// Each record keeps only the ids that a picture can have; its own picture's file tells the rest when it is opened.
    void FromJson(const Json& file);
    /// Whether a file holds what `ToJson` writes: a list of records, each with its key and whole progress.
    static bool IsSound(const Json& file);

private:
    std::string KeyOf(const LevelInfo& picture) const;
    void Add(std::string key, std::shared_ptr<LevelSaveData> record);

    Keying m_keying;
    std::vector<std::string> m_order;
    std::unordered_map<std::string, std::shared_ptr<LevelSaveData>> m_records;
};

} // namespace Palwick
