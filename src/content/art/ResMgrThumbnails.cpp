#include "content/art/ResMgr.h"
#include "content/level/LevelInfo.h"
#include "content/updates/BundleResMgr.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/util/Utils.h"
#include "ui/popups/StorageFullNotice.h"
#include "ui/popups/UIManager.h"

#include <cmath>
#include <set>

namespace Palwick {

namespace {

/// The largest that a thumbnail is shown, in canvas units: in the pop-up that unlocks a picture. A thumbnail with fewer
/// pixels than that would be stretched there, and soft. The library's cells are smaller and shrink the same pixels, so
/// a thumbnail is only ever halved toward this size: fitted to it, its lines would be filtered once as they are fitted
/// and again as a cell shrinks them, and turn grey.
constexpr float kLargestShownSide = 360;
/// A finished picture is locked no more, so its thumbnail is shown no larger than a library cell is.
constexpr float kLargestFinishedSide = 286;

/// Pixels on a side for a thumbnail on this screen, so that a large one holds no more than it can show.
int ThumbnailSide(float shownSide = kLargestShownSide)
{
    const float scale = UIManager::Exists() ? UIManager::S().GetCanvas().ScaleFactor() : 1;
    return static_cast<int>(std::ceil(shownSide * scale));
}

/// Null when the file is missing or cannot be read: the plain thumbnail will do instead.
std::unique_ptr<Texture> LoadUITextureFromDevice(const std::string& name)
{
    try {
        const std::optional<std::string> png = Files::Read(ResMgr::GetSaveFilePath(name));
        std::optional<Bitmap> bitmap = png ? Bitmap::Decode(*png) : std::nullopt;
        return bitmap ? std::make_unique<Texture>(bitmap->HalvedFor(ThumbnailSide())) : nullptr;
    } catch (const StorageError& error) {
        Log::w("The thumbnail {} cannot be read: {}", name, error.what());
        return nullptr;
    }
}

void DeleteUITextureInDevice(const std::string& name)
{
    try {
        Files::Remove(ResMgr::GetSaveFilePath(name));
    } catch (const StorageError& error) {
        Log::w("The thumbnail {} cannot be deleted: {}", name, error.what());
    }
}

Ref<Texture> ProgressOrPlainIcon(const LevelInfo& level)
{
    return level.levelIconDevice ? level.levelIconDevice.get() : level.levelIcon.Get();
}

void ReleaseIcon(Ref<Texture>& icon, const std::string& name)
{
    if (std::exchange(icon, nullptr)) BundleResMgr::S().UnloadBundleRes(name, name);
}

} // namespace

void ResMgr::OnStart()
{
    CrashReporter::OnIOExceptionEvent().Add(this, &ResMgr::ShowStorageFullPopup);
}

void ResMgr::ShowStorageFullPopup()
{
    StorageFullNotice::S().Show();
}

void ResMgr::LoadLevelUIIcon(const LevelInfoPtr& level, TextureCallback onLoadFinish)
{
    level->loadTime = ++m_iconRequests;
    if (level->completed)
        LoadFinishIcon(level, onLoadFinish);
    else
        LoadPlainIcon(level, onLoadFinish);
}

void ResMgr::LoadFinishIcon(const LevelInfoPtr& level, const TextureCallback& onLoadFinish)
{
    if (m_finishIcons.Contains(level) && level->levelFinishIcon) return onLoadFinish(level->levelFinishIcon);

    if (const LevelInfoPtr old = TakeLevelToRelease(m_finishIcons))
        ReleaseIcon(old->levelFinishIcon, old->configData.AssetFinishIconName());

    const auto onArrived = [this, level, onLoadFinish](Ref<Texture> icon) {
        if (icon) {
            // Where memory is short it stands in for the art, at every pixel.
            if (!Utils::IsLowMemoryDevice()) icon->FitWithin(ThumbnailSide(kLargestFinishedSide));
            level->levelFinishIcon = icon;
            m_finishIcons.Add(level);
            ReleasePlainIcon(level);
        }
        onLoadFinish(icon);
    };
    FetchIcon(m_finishIcons, *level, level->configData.AssetFinishIconName(), {this, onArrived});
}

void ResMgr::LoadPlainIcon(const LevelInfoPtr& level, const TextureCallback& onLoadFinish)
{
    if (m_plainIcons.Contains(level) && level->levelIcon) return onLoadFinish(ProgressOrPlainIcon(*level));

    if (const LevelInfoPtr old = TakeLevelToRelease(m_plainIcons)) {
        old->levelIconDevice.reset();
        ReleaseIcon(old->levelIcon, old->configData.AssetIconName());
    }

    const auto onArrived = [this, level, onLoadFinish](Ref<Texture> icon) {
        if (!icon) return onLoadFinish(nullptr);
        // Its bundle holds nothing else, and the finished one, which stands in for the art, is another.
        icon->HoldFor(ThumbnailSide());
        level->levelIcon = icon;
        // A progress thumbnail that is already in memory is the newest, and other cells may be showing it.
        if (!level->levelIconDevice && !level->SaveData().coloredRegions.IsEmpty())
            level->levelIconDevice = LoadUITextureFromDevice(level->configData.AssetIconName());
        m_plainIcons.Add(level);
        onLoadFinish(ProgressOrPlainIcon(*level));
    };
    FetchIcon(m_plainIcons, *level, level->configData.AssetIconName(), {this, onArrived});
}

void ResMgr::FetchIcon(
    ThumbnailCache& cache, const LevelInfo& level, const std::string& name, TextureCallback onArrived)
{
    if (level.IsShipped()) return onArrived(RynResourcesLoader::S().LoadAsset<Texture>(name, name));

    cache.BeginLoad(level.UniqueName(), level.loadTime);
    const auto onLoaded = [&cache, request = level.loadTime, onArrived](Ref<Texture> icon, const std::string&) {
        if (cache.EndLoad(request)) onArrived(icon);
    };
    LoadAssetAsync<Texture>(name, name, {this, onLoaded});
}

LevelInfoPtr ResMgr::TakeLevelToRelease(ThumbnailCache& cache)
{
    const LevelInfoPtr oldest = cache.EvictOldest();
    return oldest && std::ranges::count(m_pinnedNames, oldest->UniqueName()) == 0 ? oldest : nullptr;
}

void ResMgr::ReleasePlainIcon(const LevelInfoPtr& level)
{
    if (std::ranges::count(m_pinnedNames, level->UniqueName()) > 0) return;
    level->levelIconDevice.reset();
    if (!m_plainIcons.Remove(level)) return;
    // Its bundle holds nothing else.
    const std::string name = level->configData.AssetIconName();
    ReleaseIcon(level->levelIcon, name);
    if (level->IsShipped())
        RynResourcesLoader::S().UnloadAssetBundle(name);
    else
        BundleResMgr::S().UnloadAssetBundle(name);
}

void ResMgr::CancelLoadUIIcon(const LevelInfoPtr& level)
{
    (level->completed ? m_finishIcons : m_plainIcons).CancelLoad(level->UniqueName());
}

void ResMgr::RemoveMustCachedLevelUIIcon(const std::string& uniqueName)
{
    const auto pin = std::ranges::find(m_pinnedNames, uniqueName);
    if (pin != m_pinnedNames.end()) m_pinnedNames.erase(pin);
}

void ResMgr::UnloadAllUnCachedIconRes()
{
    std::set<std::string> inUse;
    for (const LevelInfoPtr& level : m_plainIcons.Levels())
        inUse.insert(level->configData.AssetIconName());
    for (const LevelInfoPtr& level : m_finishIcons.Levels())
        inUse.insert(level->configData.AssetFinishIconName());
    for (const std::string& pinned : m_pinnedNames)
        inUse.insert({pinned + LevelResData::kIconSuffix, pinned + LevelResData::kFinishIconSuffix});

    for (const std::string& name : BundleResMgr::S().AllAssetBundleNames()) {
        const bool isIcon =
            name.ends_with(LevelResData::kIconSuffix) || name.ends_with(LevelResData::kFinishIconSuffix);
        if (isIcon && !inUse.contains(name)) BundleResMgr::S().UnloadAssetBundle(name);
    }
}

std::string ResMgr::GetSaveFilePath(const std::string& name)
{
    return Files::DataPath(fmt::format("ZP_ZP_SaveUITextures/{}.png", name));
}

void ResMgr::SaveLevelTextureToDevice(const LevelInfoPtr& level, std::unique_ptr<Texture> texture)
{
    const Ref<Texture> thumbnail = texture.get();
    if (texture) {
        StartRoutine(SaveUITextureToDevice(level->configData.AssetIconName(), texture->Pixels()));
        texture->HoldFor(ThumbnailSide());
    }
    level->levelIconDevice = std::move(texture);
    EventSystem::S().Send(eGameMessage::LevelUITextureUpdateEvent, {level, thumbnail});
}

Routine ResMgr::SaveUITextureToDevice(std::string name, Bitmap pixels)
{
    co_await EndOfFrame();
    try {
        Files::Write(GetSaveFilePath(name), pixels.EncodePng());
    } catch (const StorageError& error) {
        Log::w("The thumbnail {} cannot be written: {}", name, error.what());
        ShowStorageFullPopup();
    }
}

void ResMgr::DeleteLevelSaveTexture(const LevelInfoPtr& level)
{
    level->levelIconDevice.reset();
    DeleteUITextureInDevice(level->configData.AssetIconName());
}

void ResMgr::ShowCachedLevelIcon() const
{
    std::string names;
    for (const LevelInfoPtr& level : m_plainIcons.Levels())
        names += "\n" + level->UniqueName();
    Log::i("count = {}{}", m_plainIcons.Levels().size(), names);
}

void ResMgr::DebugShowNeedUnloadLevelIcons() const
{
    Log::i("NeedUnloadLevelIcons\n{}", m_plainIcons.DescribeCancelledLoads());
}

} // namespace Palwick
