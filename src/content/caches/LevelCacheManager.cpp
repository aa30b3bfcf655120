/*
 * Loads the finished icon of one picture, and after a failure tries again while that picture is
 * still the current one and attempts are left.
 */
#include "content/caches/LevelCacheManager.h"

#include "content/art/ResMgr.h"
#include "content/level/LevelInfo.h"

namespace Palwick {

namespace {

constexpr int kAttempts = 3;

} // namespace

void LevelCacheManager::ListenBundleVersionUpdate()
{
    m_gate.Arm();
    StopCachingLevelFinishIconBundle();
}

void LevelCacheManager::StartCachingLevelFinishIconBundle(const LevelInfoPtr& level)
{
    if (!level || level->levelFinishIcon || level->IsShipped()) return;
    const auto start = [this, level] {
        m_level = level;
        m_attemptsLeft = kAttempts;
        Attempt();
    };
    DoAction({this, start});
}

void LevelCacheManager::Attempt()
{
    // Counted before the load starts, so failures take it through 2, 1 and 0, and the third is the
    // last.
    --m_attemptsLeft;
    // The picture is captured, so a late icon still reaches the one it was asked for after m_level
    // has moved on.
    const auto onLoaded = [this, level = m_level](Ref<Texture> icon, const std::string& /*error*/) {
        if (icon)
            level->levelFinishIcon = icon;
        else if (level == m_level && m_attemptsLeft > 0)
            Attempt();
    };
    const std::string name = m_level->configData.AssetFinishIconName();
    ResMgr::S().LoadAssetAsync<Texture>(name, name, {this, onLoaded});
}

} // namespace Palwick
