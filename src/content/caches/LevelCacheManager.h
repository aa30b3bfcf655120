#pragma once

#include "content/caches/BundleVersionGate.h"
#include "content/level/LevelInfoPtr.h"
#include "framework/singletons/TOrvSingleton.h"

namespace Palwick {

/// Fetches the finished thumbnail of the picture that is being coloured, so that it is there when the picture is done.
class LevelCacheManager : public TOrvSingleton<LevelCacheManager> {
public:
    static constexpr std::string_view kObjectPath = "[Game]/LevelCacheManager";

    /// From now on, work waits for the next `BundleVersionUpdate`.
    void ListenBundleVersionUpdate();
    void DoAction(Action action) { m_gate.DoAction(std::move(action)); }

    /// Replaces the picture that was being fetched.
    void StartCachingLevelFinishIconBundle(const LevelInfoPtr& level);
    /// The attempt in flight goes on, but no other follows.
    void StopCachingLevelFinishIconBundle() { m_attemptsLeft = 0; }

private:
    void Attempt();

    BundleVersionGate m_gate;
    LevelInfoPtr m_level;
    int m_attemptsLeft = 0;
};

} // namespace Palwick
