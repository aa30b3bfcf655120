/*
 * Turns the text of a table into pictures that can be looked up by id or name, and merges a newer
 * list into one already in use. Read and Merge both build their result through Add, which keeps
 * the ordered list and the id index in step and lets the first picture with an id win.
 */
#include "content/catalogue/LevelList.h"

#include "content/level/LevelInfo.h"
#include "content/tables/TableText.h"

namespace Palwick {

const char* ListName(LevelType type)
{
    return type == LevelType::Level ? "LevelData" : "ChallengeData";
}

bool IsUsableUniqueName(std::string_view name)
{
    // The bytes are taken as unsigned, since with a signed char the bytes of UTF-8 letters would
    // be negative and count as control characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    return !name.empty() && name.find("..") == name.npos && std::ranges::none_of(name, isForbidden);
}

std::optional<LevelList> LevelList::Read(std::string_view text, LevelType type)
{
    LevelList list;
    int position = 0;
    const auto table = ParseTable(ListName(type), text, [&](const Json& element) {
        const auto level = std::make_shared<LevelInfo>();
        level->configData.SetIsChallengeLevel(type == LevelType::ChallengeNew);
        level->configData.SetConfigData(element);
        // Refused elements use up a position too: if the second of three is left out, the others
        // have 0 and 2.
        level->excelOrder = position++;
        if (IsUsableUniqueName(level->UniqueName())) list.Add(level);
    });
    if (!table || !table->IsArray()) return std::nullopt;
    return list;
}

LevelInfoPtr LevelList::FindById(int configId) const
{
    const auto found = m_byId.find(configId);
    return found == m_byId.end() ? nullptr : found->second;
}

LevelInfoPtr LevelList::FindByName(std::string_view uniqueName) const
{
    const auto found = std::ranges::find(m_levels, uniqueName, &LevelInfo::UniqueName);
    return found == m_levels.end() ? nullptr : *found;
}

std::vector<LevelInfoPtr> LevelList::SortedByExcelOrder() const
{
    std::vector<LevelInfoPtr> sorted = m_levels;
    std::ranges::stable_sort(sorted, {}, &LevelInfo::excelOrder);
    return sorted;
}

// Pictures missing from the newer list drop out, and new ones go to the end: 1, 2, 3 merged with
// 3, 4, 1 gives 1, 3, 4. The second loop offers every newer picture, and Add ignores the ids that
// are already in.
void LevelList::Merge(const LevelList& newer)
{
    LevelList merged;
    for (const LevelInfoPtr& level : m_levels) {
        if (const LevelInfoPtr successor = newer.FindById(level->ConfigId())) {
            level->configData = successor->configData;
            merged.Add(level);
        }
    }
    for (const LevelInfoPtr& level : newer.m_levels)
        merged.Add(level);
    *this = std::move(merged);
}

void LevelList::Add(const LevelInfoPtr& level)
{
    if (m_byId.try_emplace(level->ConfigId(), level).second) m_levels.push_back(level);
}

} // namespace Palwick
