/*
 * Keeps two lists: the operations that are waiting or running, and the pictures that were
 * requested, which are unloaded from the oldest on. A request joins or creates an operation, the
 * frame update polls the running loaders, and a finished operation leaves the queue before its
 * callbacks run. Loaders send messages whose listeners may call back into this class, so
 * operations are held by shared pointer while they are worked on.
 */
#include "content/loading/LoadManager.h"

#include "content/level/ColouringArt.h"
#include "content/level/LevelInfo.h"
#include "content/loading/LevelFileLoader.h"
#include "content/updates/BundleResMgr.h"
#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/Log.h"

namespace Palwick {

namespace {

void UnloadBundleOf(const LevelInfo& level, const std::string& bundleName)
{
    if (level.IsShipped())
        RynResourcesLoader::S().UnloadAssetBundle(bundleName);
    else
        BundleResMgr::S().UnloadAssetBundle(bundleName);
}

/// The picture's references to its art empty themselves as the bundles go.
void UnLoadLevel(LevelInfo& level)
{
    level.SetFileData(nullptr);
    level.shareTexture.reset();
    level.levelColouringArt.reset();
    UnloadBundleOf(level, level.configData.AssetGameBundleName());
    // A completed picture keeps its finish icon when the rest of it goes.
    if (!level.completed && level.levelFinishIcon) UnloadBundleOf(level, level.configData.AssetFinishIconName());
}

} // namespace

void LoadManager::OnCreate()
{
    App().lowMemory.Add(this, &LoadManager::OnLowMemory);
}

int LoadManager::Load(const LevelInfoPtr& level, LoadComplete onComplete)
{
    // Ids start at 1, which leaves 0 to mean "loaded already" and -1 to mean every request.
    const int loadId = m_nextLoadId++;
    // Comes before the check, so that a picture already in memory also becomes the newest and
    // isn't unloaded to make room for itself.
    AddToLoadQueue(level);
    if (LevelFileLoader::IsLoaded(*level)) return 0;
    // The art goes whenever somebody unloads its bundle, and the level file is no use without it.
    level->SetFileData(nullptr);

    const OperationPtr operation = LiveOperationFor(level);
    operation->callbacks.emplace(loadId, std::move(onComplete));
    // Taken before the queue is started, so it is null for a loader that starts just below, which
    // announces itself. The copy also keeps the loader alive if a listener cancels it during
    // `Reveal`.
    const std::shared_ptr<LevelFileLoader> running = operation->loader;
    StartQueuedLoadingOperations();
    // A load begun for the detail pop-up has told nobody of itself; whoever joins it now must hear how it goes.
    if (running) running->Reveal();
    return loadId;
}

void LoadManager::Cancel(const std::string& uniqueName, int loadId)
{
    const OperationPtr operation = GetLoadingOperation(uniqueName);
    if (!operation) return;
    operation->callbacks.erase(loadId);
    // With `kEveryLoad` the erase above matches no id, and the load ends however many requests
    // still wait.
    if (loadId != kEveryLoad && !operation->callbacks.empty()) return;

    if (operation->loader) operation->loader->Cancel();
    std::erase(m_operations, operation);
    StartQueuedLoadingOperations();
}

LoadManager::OperationPtr LoadManager::GetLoadingOperation(const std::string& uniqueName) const
{
    for (const OperationPtr& operation : m_operations)
        if (operation->level->UniqueName() == uniqueName) return operation;
    return nullptr;
}

LoadManager::OperationPtr LoadManager::CreateLoadingOperation(const LevelInfoPtr& level)
{
    auto operation = std::make_shared<LoadingOperation>();
    operation->level = level;
    return operation;
}

LoadManager::OperationPtr LoadManager::LiveOperationFor(const LevelInfoPtr& level)
{
    OperationPtr pending = GetLoadingOperation(level->UniqueName());
    if (!pending) return m_operations.emplace_back(CreateLoadingOperation(level));
    if (!pending->loader || !pending->loader->HasFailed()) return pending;

    pending->loader->Cancel();
    OperationPtr again = CreateLoadingOperation(level);
    // The requests keep their ids, so their callers can still cancel them, and the new operation
    // takes the old one's place in the queue.
    again->callbacks = pending->callbacks;
    std::ranges::replace(m_operations, pending, again);
    return again;
}

void LoadManager::StartQueuedLoadingOperations()
{
    // Starts at most one load a call. With five queued, the fifth waits until one of the first
    // four leaves; it then moves to index 3 and is started. Returning at once also means the list
    // isn't walked on after `Start`, whose listeners may have changed it.
    for (size_t i = 0; i < std::min(m_operations.size(), kMaxLoadingOperations); ++i) {
        const OperationPtr operation = m_operations[i];
        if (operation->loader) continue;
        operation->loader = std::make_shared<LevelFileLoader>(operation->level);
        return operation->loader->Start();
    }
}

void LoadManager::OnUpdate()
{
    // A copy, since whoever hears a loader's messages may cancel loads or ask for others.
    for (const OperationPtr& operation : std::vector(m_operations)) {
        if (!operation->loader) continue;
        // A loader cancelled earlier in this pass is still in the copy, but answers `InProgress`.
        // At most one operation finishes a frame.
        const LevelFileLoader::LoadResult result = operation->loader->Check();
        if (result != LevelFileLoader::LoadResult::InProgress)
            return LoadingOperationFinished(operation, result == LevelFileLoader::LoadResult::Complete);
    }
}

void LoadManager::LoadingOperationFinished(const OperationPtr& operation, bool isSuccess)
{
    // Removed first, so that a callback may request the same picture anew, and a `Cancel` from a
    // callback can't alter the map being walked. The argument must not refer to an element of
    // `m_operations`, which this erase would destroy.
    std::erase(m_operations, operation);
    m_finishing = operation;
    for (const auto& [loadId, callback] : operation->callbacks)
        callback(operation->level, isSuccess);
    StartQueuedLoadingOperations();
}

void LoadManager::AddToLoadQueue(const LevelInfoPtr& level)
{
    std::erase(m_loadedLevels, level);
    TryUnloadingLevels();
    m_loadedLevels.push_back(level);
}

/// Leaves room for one more picture.
void LoadManager::TryUnloadingLevels()
{
    // With a limit of 2 one picture stays and the new one makes two. One also stays when the limit
    // is 1.
    UnloadAllBut(std::max(m_maxLoadedLevels - 1, 1));
}

void LoadManager::UnloadAllBut(int newestToKeep)
{
    const OperationPtr finishing = m_finishing.lock();
    // Signed arithmetic, since the start may be negative: no pictures and one to keep gives -2,
    // and nothing happens. Going downwards, an erase leaves the indices still to come valid.
    for (auto i = std::ssize(m_loadedLevels) - 1 - newestToKeep; i >= 0; --i) {
        const LevelInfoPtr level = m_loadedLevels[i];
        if (IsLoading(level->UniqueName()) || (finishing && finishing->level == level)) continue;
        UnLoadLevel(*level);
        m_loadedLevels.erase(m_loadedLevels.begin() + i);
    }
}

void LoadManager::OnLowMemory()
{
    const int loaded = static_cast<int>(m_loadedLevels.size());
    // Counted before anything is unloaded: five loaded pictures set the limit to 3, and the call
    // below then keeps the newest two, besides those still loading.
    m_maxLoadedLevels = std::max(1, loaded - 2);
    Log::i("Low memory, setting maxLoadedLevels to {} (Num loaded levels == {})", m_maxLoadedLevels, loaded);
    TryUnloadingLevels();
}

} // namespace Palwick
