/*
 * Tracks which levels hold thumbnails and which loads are still under way. Levels are ranked by
 * their loadTime, not by their place in the list; loads are keyed by request number, so several
 * for one name stay distinct.
 */
#include "content/art/ThumbnailCache.h"

#include "content/level/LevelInfo.h"

#include <fmt/format.h>

namespace Palwick {

bool ThumbnailCache::Contains(const LevelInfoPtr& level) const
{
    return std::ranges::find(m_levels, level) != m_levels.end();
}

void ThumbnailCache::Add(const LevelInfoPtr& level)
{
    if (!Contains(level)) m_levels.push_back(level);
}

bool ThumbnailCache::Remove(const LevelInfoPtr& level)
{
    return std::erase(m_levels, level) > 0;
}

LevelInfoPtr ThumbnailCache::EvictOldest()
{
    // A cache exactly at the limit is left alone.
    if (m_levels.size() <= kMaxUITextureCache) return nullptr;
    const auto oldest = std::ranges::min_element(m_levels, {}, &LevelInfo::loadTime);
    LevelInfoPtr evicted = *oldest;
    m_levels.erase(oldest);
    return evicted;
}

void ThumbnailCache::CancelLoad(const std::string& name)
{
    // Each call cancels one load that is still wanted, so two loads of a name take two calls.
    for (auto& [request, load] : m_loads)
        if (load.name == name && !std::exchange(load.isCancelled, true)) return;
}

bool ThumbnailCache::EndLoad(int64_t request)
{
    // The record goes whatever the outcome. An unknown request counts as wanted.
    const auto ended = m_loads.extract(request);
    return ended.empty() || !ended.mapped().isCancelled;
}

std::string ThumbnailCache::DescribeCancelledLoads() const
{
    std::map<std::string, int> counts;
    for (const auto& [request, load] : m_loads)
        if (load.isCancelled) ++counts[load.name];

    std::string lines;
    for (const auto& [name, count] : counts)
        lines += fmt::format("{} {}\n", name, count);
    return lines;
}

} // namespace Palwick
