/*
 * Maps levels to the experience at which they start, filling in levels after the last row, and
 * finds the level for a given experience.
 */
#include "player/state/ExperienceTable.h"

#include "framework/storage/Stored.h"
#include "framework/util/JsonHelper.h"

namespace Palwick {

ExperienceTable::ExperienceTable(const Json& rows, int levelOffset, int step)
{
    for (const Json& row : rows.Items()) {
        const int level = SaturatingAdd(JsonHelper::GetInt(row, "LevelID"), levelOffset);
        if (level >= 1 && level <= kMaxLevel) m_starts[level] = JsonHelper::GetInt(row, "Exp");
    }
    if (m_starts.empty()) return;
    // With a last row of level 100 at 4000 and a step of 15, level 101 starts at 4015.
    for (int level = m_starts.rbegin()->first; level < kMaxLevel; ++level)
        m_starts[level + 1] = SaturatingAdd(m_starts[level], step);
}

std::optional<int> ExperienceTable::StartOf(int level) const
{
    const auto start = m_starts.find(level);
    return start == m_starts.end() ? std::nullopt : std::optional(start->second);
}

int ExperienceTable::LevelOf(int exp) const
{
    int reached = 1;
    // The map runs in level order, so the highest level whose start is reached remains. Experience
    // 0 or an empty table gives level 1.
    for (const auto& [level, start] : m_starts)
        if (exp != 0 && start <= exp) reached = level;
    return reached;
}

} // namespace Palwick
