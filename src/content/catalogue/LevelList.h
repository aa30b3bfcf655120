#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/Prelude.h"

#include <unordered_map>

namespace Palwick {

enum class LevelType { Level, ChallengeNew };

/// Its table in the configuration bundle.
const char* ListName(LevelType type);

/// A unique name ends up in addresses and file paths, so one that could lead out of a folder is refused.
bool IsUsableUniqueName(std::string_view name);

/// The pictures of one list, in order and by configuration id.
class LevelList {
public:
    /// Nothing unless the text is a JSON array. An element is left out when its name is not usable or an earlier one
    /// has its id.
    static std::optional<LevelList> Read(std::string_view text, LevelType type);

    const std::vector<LevelInfoPtr>& All() const { return m_levels; }
    LevelInfoPtr FindById(int configId) const;
    LevelInfoPtr FindByName(std::string_view uniqueName) const;
    std::vector<LevelInfoPtr> SortedByExcelOrder() const;

    /// Takes on a newer list. A picture that is in both stays the same object, in its old place, with the new entry.
    void Merge(const LevelList& newer);

private:
    void Add(const LevelInfoPtr& level);

    std::vector<LevelInfoPtr> m_levels;
    std::unordered_map<int, LevelInfoPtr> m_byId;
};

} // namespace Palwick
