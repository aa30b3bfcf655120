#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/Prelude.h"

namespace Engine {
class TextAsset;
}

namespace Palwick {

class LoadWorker;

/// Brings one picture's level file, line art and image into memory, from the installed package, the cache or a mirror,
/// and tells of its progress with `LevelDownloadingEvent`. A load of the `LoadManager` owns it.
class LevelFileLoader : public Object {
public:
    enum class LoadResult { InProgress, Error, Complete };

    /// Loads a picture outside the queue and without messages, and calls back once.
    static void Load(const LevelInfoPtr& level, Delegate<void(bool isSuccess)> callback);
    /// Its level file and its art are all in memory.
    static bool IsLoaded(const LevelInfo& level);

    explicit LevelFileLoader(LevelInfoPtr level);

    void Start();
    /// To be asked every frame. While a part is missing the answer stays `InProgress`.
    LoadResult Check();
    /// It has sent `LevelResDownloadState::Error`, and will never be complete.
    bool HasFailed() const { return m_hasFailed; }
    /// Releases what has been loaded; nothing more is heard of this loader.
    void Cancel();
    /// Announces a load that began quietly for the detail pop-up, and where it stands, unless that pop-up still shows.
    void Reveal();

private:
    static Routine LoadQuietly(LevelInfoPtr level, Delegate<void(bool)> callback);

    void LoadShippedParts();
    void StartDownload();
    void RequestParts();
    void RequestArt(const std::string& bundleName, const std::string& assetName, Ref<Texture>& slot);

    void Parse(const TextAsset& levelFile);
    void ReadColouringArt();
    void OnParsed();
    void PartDone();
    void Fail(const std::string& error);
    /// Once the level file is read and the art is in: when it does not fit, the bundle is discarded and the load fails.
    bool RefusesArt();
    /// Why the art does not fit the level file, whose taps would then miss it; empty when it does.
    std::string ArtMismatch() const;

    bool IsCancelled() const { return !Life().IsAlive(); }
    void Announce(const Args& message) const;
    void AnnounceStart();

    LevelInfoPtr m_level;
    std::shared_ptr<LoadWorker> m_worker;
    /// On a device with little memory the finished thumbnail stands in for the full image.
    bool m_isLowMemory;
    bool m_isQuiet = false;
    bool m_isParsed = false;
    bool m_hasFailed = false;
    bool m_hasAnnouncedStart = false;
    /// The picture is shipped or its bundle is in the cache, so no download is shown.
    bool m_isFakeLoad = false;

    bool m_isDownloading = false;
    int m_partsLeft = 3;
    double m_downloadStart = 0;
};

} // namespace Palwick
