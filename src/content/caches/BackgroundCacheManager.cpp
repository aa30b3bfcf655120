/*
 * Works out which backgrounds the player will need soon and loads them one after another through
 * the resource manager. OnSingletonInit restores the indexes fetched in earlier runs,
 * CacheUpcoming picks those still missing, and each successful load writes the longer list back
 * before the next one starts.
 */
#include "content/caches/BackgroundCacheManager.h"

#include "content/art/ResMgr.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/Log.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

constexpr const char* kCachedListKey = "QV_BACKGROUND_CACHE_LIST";
constexpr int kBackgroundsAhead = 3;

} // namespace

// The range includes its last index and stops at the end of the list: with 4 unlocked last and 20
// in all it ends at 7, with only 6 in all it ends at 5.
std::vector<int> BackgroundsToCache(int lastUnlocked, int backgroundCount, const std::vector<int>& cached)
{
    std::vector<int> indexes;
    const int last = std::min(backgroundCount - 1, lastUnlocked + kBackgroundsAhead);
    for (int index = ResMgr::kFirstDownloadedBackground; index <= last; ++index)
        if (std::ranges::count(cached, index) == 0) indexes.push_back(index);
    return indexes;
}

void BackgroundCacheManager::OnSingletonInit()
{
    for (const std::string& piece : Split(Preferences::GetString(kCachedListKey), ',')) {
        const std::optional<int> index = ParseInt(piece);
        if (!index) continue;
        if (*index <= 0 || IsCached(*index))
            Log::i("listCachedIndex error id {}", *index);
        else
            m_cachedIndexes.push_back(*index);
    }
}

void BackgroundCacheManager::CacheUpcoming()
{
    const auto& backgrounds = DataManager::S().GetAllBagBackgrounds();
    int lastUnlocked = 0;
    for (const auto& background : backgrounds)
        if (background->Status() > BagItem::ItemStatus::Locked) lastUnlocked = background->index;
    CacheInTurn(BackgroundsToCache(lastUnlocked, static_cast<int>(backgrounds.size()), m_cachedIndexes));
}

void BackgroundCacheManager::CacheInTurn(std::vector<int> indexes)
{
    if (indexes.empty()) return;
    const int index = indexes.front();
    indexes.erase(indexes.begin());

    const std::string name = ResMgr::BackgroundName(index);
    // The callback holds its own copy of the indexes that are left. A failed load is not recorded,
    // and the chain still goes on to the next index.
    const auto onLoaded = [this, index, name, indexes](Ref<Texture> background, const std::string& /*error*/) {
        Log::i("BackgroundCacheManager {} download {}", name, background ? "success" : "failed");
        // Asked again here, since a second StartCaching may have fetched the same index while this
        // load was running.
        if (background && !IsCached(index)) {
            m_cachedIndexes.push_back(index);
            Preferences::SetString(kCachedListKey, fmt::to_string(fmt::join(m_cachedIndexes, ",")));
        }
        CacheInTurn(indexes);
    };
    ResMgr::S().LoadAssetAsync<Texture>(name, name, {this, onLoaded});
}

} // namespace Palwick
