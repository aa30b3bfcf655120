#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/singletons/TOrvSingleton.h"

namespace Palwick {

class LevelFileLoader;

/// The queue through which pictures are loaded for colouring. It runs a few loads at a time, merges requests for the
/// same picture, and unloads all but the newest pictures.
class LoadManager : public TOrvSingleton<LoadManager> {
public:
    using LoadComplete = Delegate<void(const LevelInfoPtr& level, bool isSuccess)>;

    static constexpr std::string_view kObjectPath = "[Level]/LoadManager";
    static constexpr size_t kMaxLoadingOperations = 4;
    /// For `Cancel`.
    static constexpr int kEveryLoad = -1;

    /// Gives the id of the request; or 0, with no callback to come, when the picture is loaded already. A load that
    /// has sent `LevelResDownloadState::Error` for a missing part stays pending until it is cancelled, or until another
    /// request starts it again.
    int Load(const LevelInfoPtr& level, LoadComplete onComplete);
    int LoadLevel(const LevelInfoPtr& level, LoadComplete onComplete) { return Load(level, std::move(onComplete)); }
    /// Withdraws a request. The load ends when nobody waits for it any more.
    void Cancel(const std::string& uniqueName, int loadId);
    /// A load of that picture is running or waiting to start.
    bool IsLoading(const std::string& uniqueName) const { return GetLoadingOperation(uniqueName) != nullptr; }

    /// But for those that are still loading.
    void UnloadAllLoadedLevels() { UnloadAllBut(0); }

private:
    struct LoadingOperation {
        LevelInfoPtr level;
        /// By the id of the request, which is the order in which they came.
        std::map<int, LoadComplete> callbacks;
        /// None while it waits for its turn.
        std::shared_ptr<LevelFileLoader> loader;
    };
    using OperationPtr = std::shared_ptr<LoadingOperation>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLowMemory();

    OperationPtr GetLoadingOperation(const std::string& uniqueName) const;
    static OperationPtr CreateLoadingOperation(const LevelInfoPtr& level);
    /// The picture's pending load, or a new one. One that has failed is replaced, and hands on its requests.
    OperationPtr LiveOperationFor(const LevelInfoPtr& level);
    void StartQueuedLoadingOperations();
    void LoadingOperationFinished(const OperationPtr& operation, bool isSuccess);

    void AddToLoadQueue(const LevelInfoPtr& level);
    void TryUnloadingLevels();
    void UnloadAllBut(int newestToKeep);

    int m_maxLoadedLevels = 2;
    int m_nextLoadId = 1;
    /// Oldest first; the first few are running and the rest wait.
    std::vector<OperationPtr> m_operations;
    /// The pictures that were asked for and not unloaded since, oldest first.
    std::vector<LevelInfoPtr> m_loadedLevels;
    /// The load whose callbacks are being called; nothing that they do unloads its picture.
    std::weak_ptr<LoadingOperation> m_finishing;
};

} // namespace Palwick
