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

LevelInfoPtr ThumbnailCache::EvictOldest()
{
    if (m_levels.size() <= kMaxUITextureCache) return nullptr;
    const auto oldest = std::ranges::min_element(m_levels, {}, &LevelInfo::loadTime);
    LevelInfoPtr evicted = *oldest;
    m_levels.erase(oldest);
    return evicted;
}

void ThumbnailCache::CancelLoad(const std::string& name)
{
    const auto found = m_loads.find(name);
    if (found != m_loads.end() && found->second.cancelled < found->second.pending) ++found->second.cancelled;
}

bool ThumbnailCache::EndLoad(const std::string& name)
{
    const auto found = m_loads.find(name);
    if (found == m_loads.end()) return true;

    Loads& loads = found->second;
    const bool isWanted = loads.cancelled == 0;
    if (!isWanted) --loads.cancelled;
    if (--loads.pending == 0) m_loads.erase(found);
    return isWanted;
}

std::string ThumbnailCache::DescribeCancelledLoads() const
{
    std::string lines;
    for (const auto& [name, loads] : m_loads)
        if (loads.cancelled > 0) lines += fmt::format("{} {}\n", name, loads.cancelled);
    return lines;
}

} // namespace Palwick
