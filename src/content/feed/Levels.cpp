/*
 * Joins, filters and splits picture lists for the feed; `Append` and `RemoveAll` change the list
 * they are given, the others return a new one.
 */
#include "content/feed/Levels.h"

#include "content/level/LevelInfo.h"

#include <unordered_set>

namespace Palwick {

void Append(Levels& levels, const Levels& more)
{
    levels.insert(levels.end(), more.begin(), more.end());
}

void RemoveAll(Levels& levels, const Levels& unwanted)
{
    if (unwanted.empty()) return;
    // The set saves searching the whole of `unwanted` again for every picture.
    const std::unordered_set<LevelInfoPtr> members(unwanted.begin(), unwanted.end());
    std::erase_if(levels, [&](const LevelInfoPtr& level) { return members.contains(level); });
}

Levels WithoutRepeats(Levels levels)
{
    std::unordered_set<const LevelInfo*> seen(levels.size());
    // Inserting fails for an object met before, so of A, B, A the first two stay. Objects are
    // compared here, not ids.
    std::erase_if(levels, [&](const LevelInfoPtr& level) { return !seen.insert(level.get()).second; });
    return levels;
}

Levels WithoutProgress(Levels levels)
{
    std::erase_if(levels, [](const LevelInfoPtr& level) { return level->IsGameHasProgress(); });
    return levels;
}

std::vector<int> IdsOf(const Levels& levels)
{
    std::vector<int> ids;
    ids.reserve(levels.size());
    for (const LevelInfoPtr& level : levels)
        ids.push_back(level->ConfigId());
    return ids;
}

SplitLevels SplitSpecials(const Levels& levels, const LevelTest& isSpecial)
{
    SplitLevels split;
    for (const LevelInfoPtr& level : levels)
        (isSpecial(*level) ? split.special : split.normal).push_back(level);
    return split;
}

} // namespace Palwick
