#pragma once

#include "content/caches/BundleVersionGate.h"
#include "framework/singletons/TOrvSingleton.h"

namespace Palwick {

/// The downloadable backgrounds that the player owns or will win soon, and that are not cached yet.
std::vector<int> BackgroundsToCache(int lastUnlocked, int backgroundCount, const std::vector<int>& cached);

/// Fetches backgrounds ahead of their unlocking, one at a time, and remembers across runs which it has.
class BackgroundCacheManager : public TOrvSingleton<BackgroundCacheManager> {
public:
    static constexpr std::string_view kObjectPath = "[Game]/BackgroundCacheManager";

    /// From now on, work waits for the next `BundleVersionUpdate`.
    void ListenBundleVersionUpdate() { m_gate.Arm(); }
    void StartCaching() { m_gate.DoAction({this, &BackgroundCacheManager::CacheUpcoming}); }

    /// In the order in which they arrived.
    const std::vector<int>& CachedIndexes() const { return m_cachedIndexes; }

private:
    void OnSingletonInit() override;

    void CacheUpcoming();
    void CacheInTurn(std::vector<int> indexes);
    bool IsCached(int index) const { return std::ranges::count(m_cachedIndexes, index) > 0; }

    BundleVersionGate m_gate;
    std::vector<int> m_cachedIndexes;
};

} // namespace Palwick
