#include "content/loading/LevelFileLoader.h"

#include "content/art/ResMgr.h"
#include "content/level/ColouringArt.h"
#include "content/level/LevelInfo.h"
#include "content/loading/LevelResDownloadState.h"
#include "content/loading/LoadWorker.h"
#include "content/updates/BundleResMgr.h"
#include "content/updates/UpdateMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Time.h"
#include "framework/config/RynGameConfig.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/util/Utils.h"
#include "platform/records/RynStaRecord.h"
#include "ui/popups/Popup.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

using State = LevelResDownloadState;

constexpr int kDownloadTimeRecord = 2000;
constexpr const char* kShippedPartMissing = "ResLocal Not Exists";

template <class T>
Ref<T> Shipped(const std::string& bundleName, const std::string& assetName)
{
    return RynResourcesLoader::S().LoadAsset<T>(bundleName, assetName);
}

Ref<TextAsset> ShippedLevelFile(const LevelResData& config)
{
    return Shipped<TextAsset>(config.AssetGameBundleName(), config.AssetBytesName());
}

bool HasArt(const LevelInfo& level, bool isLowMemory)
{
    return level.levelLineSprite && (isLowMemory ? level.levelFinishIcon : level.levelOrgTexture);
}

/// A pop-up that is closing no longer counts: whoever it closed for, the colouring screen say, is the one waiting.
bool IsDetailPopupShowing()
{
    if (!UIManager::Exists()) return false;
    const auto popup = UIManager::S().GetPopup(eUIPopupClassName::SelectLevel);
    return popup && popup->IsActive() && popup->IsOpen();
}

/// Nothing waits for it, so it may well arrive after the loader has gone.
void PrefetchFinishIcon(const LevelInfoPtr& level)
{
    const auto keep = [level](Ref<Texture> icon, const std::string& /*error*/) {
        if (icon) level->levelFinishIcon = icon;
    };
    const std::string name = level->configData.AssetFinishIconName();
    ResMgr::S().LoadAssetAsync<Texture>(name, name, {&ResMgr::S(), keep});
}

} // namespace

LevelFileLoader::LevelFileLoader(LevelInfoPtr level)
    : m_level(std::move(level)), m_isLowMemory(Utils::IsLowMemoryDevice())
{}

void LevelFileLoader::Load(const LevelInfoPtr& level, Delegate<void(bool)> callback)
{
    ResMgr::S().StartRoutine(LoadQuietly(level, std::move(callback)));
}

bool LevelFileLoader::IsLoaded(const LevelInfo& level)
{
    return level.FileData() && HasArt(level, Utils::IsLowMemoryDevice());
}

Routine LevelFileLoader::LoadQuietly(LevelInfoPtr level, Delegate<void(bool)> callback)
{
    LevelFileLoader loader(level);
    loader.m_isQuiet = true;
    if (level->IsShipped())
        loader.LoadShippedParts();
    else
        loader.RequestParts();

    LoadResult result = LoadResult::InProgress;
    while (result == LoadResult::InProgress && !loader.m_hasFailed) {
        co_await NextFrame();
        result = loader.Check();
    }
    callback(result == LoadResult::Complete);
}

void LevelFileLoader::Start()
{
    AnnounceStart();
    if (IsCancelled()) return;

    if (m_level->IsShipped()) {
        m_isFakeLoad = true;
        LoadShippedParts();
        if (!m_hasFailed) Announce({State::FakeLoad});
    } else if (BundleResMgr::S().IsBundleCached(m_level->configData.AssetGameBundleName())) {
        m_isFakeLoad = true;
        RequestParts();
        Announce({State::FakeLoad});
    } else {
        StartDownload();
    }
}

void LevelFileLoader::AnnounceStart()
{
    // The detail pop-up loads its picture in the background; only a broken installation is worth interrupting it for.
    const bool isBroken = m_level->IsShipped() && !ShippedLevelFile(m_level->configData);
    if (!isBroken && IsDetailPopupShowing()) return;
    m_hasAnnouncedStart = true;
    Announce({State::Start, m_level});
}

void LevelFileLoader::Reveal()
{
    if (m_hasAnnouncedStart || m_isQuiet || IsCancelled() || IsDetailPopupShowing()) return;
    m_hasAnnouncedStart = true;
    Announce({State::Start, m_level});
    // A download in flight tells its progress at the next check, and its end or error when they come. A loader that
    // has failed is never joined: the queue gives its picture a new one.
    if (m_isDownloading || IsCancelled()) return;
    Announce(m_isFakeLoad ? Args{State::FakeLoad} : Args{State::End, m_level->UniqueName()});
}

void LevelFileLoader::LoadShippedParts()
{
    const LevelResData& config = m_level->configData;
    if (const Ref<TextAsset> levelFile = ShippedLevelFile(config)) {
        Parse(*levelFile);
        m_level->levelLineSprite = Shipped<Texture>(config.AssetGameBundleName(), config.AssetLineName());
        if (m_isLowMemory)
            m_level->levelFinishIcon = Shipped<Texture>(config.AssetFinishIconName(), config.AssetFinishIconName());
        else
            m_level->levelOrgTexture = Shipped<Texture>(config.AssetGameBundleName(), config.AssetOrgName());
    }
    if (m_worker && HasArt(*m_level, m_isLowMemory)) {
        // Now, while the level file is parsed, rather than when they are first drawn, in the colouring screen's first
        // frame, which has enough to do.
        m_level->levelLineSprite->Decode();
        (m_isLowMemory ? m_level->levelFinishIcon : m_level->levelOrgTexture)->Decode();
        return;
    }
    Log::e("{} {}", config.UniqueName(), kShippedPartMissing);
    Fail(kShippedPartMissing);
}

void LevelFileLoader::StartDownload()
{
    if (RynGameConfig::Current().IsUnloadAllBundleUpdate())
        UpdateMgr::S().CancelAllBundleUpdate(m_level->configData.AssetGameBundleName());
    m_isDownloading = true;
    m_downloadStart = Time::Real();
    RequestParts();
    if (!m_isLowMemory) PrefetchFinishIcon(m_level);
}

void LevelFileLoader::RequestParts()
{
    const LevelResData& config = m_level->configData;
    const auto onLevelFile = [this](Ref<TextAsset> levelFile, const std::string& error) {
        if (levelFile && !levelFile->Bytes().empty())
            Parse(*levelFile);
        else
            Fail(error);
    };
    ResMgr::S().LoadAssetAsync<TextAsset>(config.AssetGameBundleName(), config.AssetBytesName(), {this, onLevelFile});

    RequestArt(config.AssetGameBundleName(), config.AssetLineName(), m_level->levelLineSprite);
    if (m_isLowMemory)
        RequestArt(config.AssetFinishIconName(), config.AssetFinishIconName(), m_level->levelFinishIcon);
    else
        RequestArt(config.AssetGameBundleName(), config.AssetOrgName(), m_level->levelOrgTexture);
}

void LevelFileLoader::RequestArt(const std::string& bundleName, const std::string& assetName, Ref<Texture>& slot)
{
    const auto onLoaded = [this, &slot, bundleName, assetName](Ref<Texture> art, const std::string& error) {
        if (art) {
            slot = art;
            return PartDone();
        }
        // Unless the bundle has been unloaded meanwhile, it came, and what it holds of that name is no image.
        if (!error.empty() || !UpdateMgr::S().FindWebLoadedBundle(bundleName)) return Fail(error);
        const std::string why = fmt::format("\"{}\" of bundle {} is no image", assetName, bundleName);
        UpdateMgr::S().Discard(bundleName, why);
        Fail(why);
    };
    ResMgr::S().LoadAssetAsync<Texture>(bundleName, assetName, {this, onLoaded});
}

void LevelFileLoader::Parse(const TextAsset& levelFile)
{
    m_worker = std::make_shared<LoadWorker>(levelFile.Bytes());
    m_worker->onStopped = {this, &LevelFileLoader::OnParsed};
    m_worker->StartWorker();
}

void LevelFileLoader::OnParsed()
{
    m_isParsed = true;
    if (m_worker->error.empty()) return PartDone();
    const std::string why = m_worker->error.substr(0, m_worker->error.find('\n'));
    if (!m_level->IsShipped()) UpdateMgr::S().Discard(m_level->configData.AssetGameBundleName(), why);
    if (m_isDownloading) Fail(why);
}

void LevelFileLoader::PartDone()
{
    if (--m_partsLeft > 0 || !m_isDownloading) return;
    // Before the end is told: the level file has been read, and the art has come.
    if (RefusesArt()) return;
    m_isDownloading = false;
    const auto milliseconds = static_cast<int64_t>((Time::Real() - m_downloadStart) * 1000);
    RynStaRecord::ReportEvent(
        kDownloadTimeRecord, "LevelMessage", fmt::format("{}:{}", m_level->UniqueName(), milliseconds));
    Announce({State::End, m_level->UniqueName()});
}

/// Once: the first part to fail tells why, and the parts that go with it, as their bundle is dropped, add nothing.
void LevelFileLoader::Fail(const std::string& error)
{
    if (std::exchange(m_hasFailed, true)) return;
    m_isDownloading = false;
    Announce({State::Error, m_level->UniqueName(), error});
}

LevelFileLoader::LoadResult LevelFileLoader::Check()
{
    if (m_isDownloading) {
        const std::string bundleName = m_level->configData.AssetGameBundleName();
        Announce({State::Process, UpdateMgr::S().GetAssetBundleLoadingProgress(bundleName)});
        return LoadResult::InProgress;
    }
    if (IsCancelled() || !m_isParsed) return LoadResult::InProgress;
    // Its bundle has been discarded, so the art may never come.
    if (!m_worker->error.empty()) {
        Log::e("[LevelLoadManager] Error loading level file with UniqueName {0}. Error message: {1}",
            m_level->UniqueName(), m_worker->error);
        return LoadResult::Error;
    }
    if (!HasArt(*m_level, m_isLowMemory)) return LoadResult::InProgress;
    if (RefusesArt()) return LoadResult::Error;
    m_level->SetFileData(m_worker->Data());
    ReadColouringArt();
    return LoadResult::Complete;
}

/// From the art's own bundle, which is open now. The art of a device with little memory, a thumbnail, has none.
void LevelFileLoader::ReadColouringArt()
{
    Texture* art = m_level->levelOrgTexture.Get();
    const std::shared_ptr<ColouringArt>& held = m_level->levelColouringArt;
    if (m_isLowMemory || !art || (held && held->IsFor(*art))) return;
    const LevelResData& config = m_level->configData;
    std::string bytes;
    if (m_level->IsShipped()) {
        bytes = RynResourcesLoader::S().LoadText(config.AssetGameBundleName(), config.AssetColouringArtName());
    } else if (const Ref<Bundle> bundle = UpdateMgr::S().FindWebLoadedBundle(config.AssetGameBundleName())) {
        if (const Ref<TextAsset> text = bundle->Load<TextAsset>(config.AssetColouringArtName())) bytes = text->Bytes();
    }
    m_level->levelColouringArt = ColouringArt::Read(bytes, *art, m_level->UniqueName());
}

bool LevelFileLoader::RefusesArt()
{
    // With every part in, only the art can have failed.
    if (m_hasFailed) return true;
    const std::string why = ArtMismatch();
    if (why.empty()) return false;
    Log::e("[LevelLoadManager] {} cannot be played: {}", m_level->UniqueName(), why);
    if (!m_level->IsShipped()) UpdateMgr::S().Discard(m_level->configData.AssetGameBundleName(), why);
    Fail(why);
    return true;
}

std::string LevelFileLoader::ArtMismatch() const
{
    const LevelFileData& data = *m_worker->Data();
    const PixelSize size{data.imageWidth, data.imageHeight};
    const auto mismatch = [&](const char* what, const Texture& art) {
        return art.Size() == size ? std::string()
                                  : fmt::format("its level file is {} x {} pixels, and its {} {} x {}", size.width,
                                        size.height, what, art.Size().width, art.Size().height);
    };
    std::string why = mismatch("line art", *m_level->levelLineSprite);
    // A device with little memory holds the art at the thumbnail's size.
    if (why.empty() && !m_isLowMemory) why = mismatch("art", *m_level->levelOrgTexture);
    return why;
}

void LevelFileLoader::Cancel()
{
    EndLife();
    m_isDownloading = false;
    if (m_worker) m_worker->Stop();

    const LevelResData& config = m_level->configData;
    const auto release = [](Ref<Texture>& art, const std::string& bundleName, const std::string& assetName) {
        if (std::exchange(art, nullptr)) BundleResMgr::S().UnloadBundleRes(bundleName, assetName);
    };
    m_level->SetFileData(nullptr);
    // The art may outlive its release in a bundle that stays open, and is then to be as drawn.
    if (const std::shared_ptr<ColouringArt> colouring = std::exchange(m_level->levelColouringArt, nullptr))
        colouring->Show(false);
    release(m_level->levelOrgTexture, config.AssetGameBundleName(), config.AssetOrgName());
    release(m_level->levelLineSprite, config.AssetGameBundleName(), config.AssetLineName());
    if (m_isLowMemory) release(m_level->levelFinishIcon, config.AssetFinishIconName(), config.AssetFinishIconName());
}

/// A listener may cancel the load, and so destroy this loader unless the caller holds it.
void LevelFileLoader::Announce(const Args& message) const
{
    if (!m_isQuiet) EventSystem::S().Send(eGameMessage::LevelDownloadingEvent, message);
}

} // namespace Palwick
