// The `GameManager`'s care of saved progress: the records, their wiping, and the thumbnail that a kill left behind.

#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "content/loading/LevelFileLoader.h"
#include "content/loading/LoadManager.h"
#include "content/updates/UpdateMgr.h"
#include "engine/core/Error.h"
#include "engine/storage/Preferences.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/time/Timer.h"
#include "play/capture/ScreenshotManager.h"
#include "play/controller/GameManager.h"
#include "ui/loading/LoadingTransition.h"

namespace Palwick {

namespace {

// Followed by a bundle's name. `LevelReset` keeps under this key the hash that the bundle had when
// its progress was last wiped.
constexpr const char* kValidHashKeyPrefix = "QV_FORCE_DELETE_LEVEL_";
/// Stands for the hash of a bundle that the hash list does not name.
constexpr const char* kUnlistedHash = "unlisted";

// In seconds, after which the loading overlay is hidden even if no thumbnail has come.
constexpr float kLongestThumbnailWait = 5;

} // namespace

void GameManager::LoadSaveData(bool exists, const Json& saveData)
{
    if (exists) m_playedLevels.FromJson(saveData);
}

Json GameManager::Save()
{
    return m_playedLevels.ToJson();
}

// A new record is not written by `Save`, and filling it changes nothing in the held progress. To
// be kept, a picture has to go through `AddPlayedLevelSaveData`.
std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(const LevelInfo& levelInfo) const
{
    std::shared_ptr<LevelSaveData> held = m_playedLevels.Find(levelInfo);
    return held ? held : std::make_shared<LevelSaveData>();
}

bool GameManager::IsLevelPlaying(const LevelInfo& levelInfo) const
{
    return m_playedLevels.Find(levelInfo) != nullptr;
}

// Adding a held picture again leaves its record alone, but the event is sent on every call, and so
// after each single fill.
void GameManager::AddPlayedLevelSaveData(const LevelInfoPtr& levelInfo)
{
    m_playedLevels.Add(*levelInfo);
    EventSystem::S().Send(eGameMessage::LevelPlayedEvent, {levelInfo});
}

void GameManager::RemovePlayedLevelSaveDatas(const LevelInfoPtr& levelInfo)
{
    m_playedLevels.Remove(*levelInfo);
}

void GameManager::DeleteLevelSaveData(LevelInfoPtr levelInfo, bool sendMsg)
{
    // The record is emptied in place and not replaced, because it is shared: whoever else holds it
    // sees the wiped progress too.
    LevelSaveData& record = levelInfo->SaveData();
    record.coloredRegions.Clear();
    record.usedTime = 0;
    record.useBrushCount = 0;
    record.specPackageColorIndex = -1;
    record.watchedPackageAd = 0;

    if (IsLevelPlaying(levelInfo)) {
        RemovePlayedLevelSaveDatas(levelInfo);
        // Ahead of the preferences, or a kill could leave the picture full but no longer finished.
        SaveManager::S().Save(*this);
    }
    LevelManager::S().DeleteCompletedLevel(levelInfo->ConfigId());
    LoadManager::S().Cancel(levelInfo->UniqueName(), LoadManager::kEveryLoad);
    ResMgr::S().DeleteLevelSaveTexture(levelInfo);
    LevelManager::S().ClearUseHintRecord(levelInfo->ConfigId());
    if (sendMsg) EventSystem::S().Send(eGameMessage::LevelProgressDeletedEvent, {levelInfo});
}

// With "a" stored, a current hash of "a" or none at all keeps the progress, while "b" wipes it and
// stores "b". With nothing stored the progress is wiped as well, and the current hash or
// `kUnlistedHash` is stored. A bundle stored as unlisted is therefore wiped once more when the
// list first names it.
void GameManager::LevelReset(const LevelInfoPtr& levelInfo)
{
    const std::string bundle = levelInfo->configData.AssetGameBundleName();
    const std::string key = kValidHashKeyPrefix + bundle;
    const std::string stored = Preferences::GetString(key);
    const std::optional<std::string> current = UpdateMgr::S().GetHashInfoOfAssetBundle(bundle);

    // A list that does not name the bundle is no sign that it has changed.
    if (!stored.empty() && stored == current.value_or(stored)) return;
    // Wiping comes before the new hash is stored. The other way round, an interruption between the
    // two would leave old progress marked as belonging to the new bundle.
    DeleteLevelSaveData(levelInfo, false);
    Preferences::SetString(key, current.value_or(kUnlistedHash));
}

// Only -1 stands for no picture, so an id of 0 counts as one.
bool GameManager::HasJustPlayLevel() const
{
    return Preferences::GetInt(kJustPlayedLevelKey, -1) != -1;
}

void GameManager::TryReSaveJustPlayLevelIcon()
{
    // Started before anything that can fail. The `catch` below sees only what is thrown during
    // this call, so a callback that never comes is left to this timer.
    m_thumbnailWatchdog = Timer::S().Post2Really({this, &GameManager::EndThumbnailWait}, kLongestThumbnailWait);
    const int configId = Preferences::GetInt(kJustPlayedLevelKey);
    // Removed before the attempt, whatever its outcome, so a picture that cannot be loaded is not
    // tried again at the next start.
    Preferences::DeleteKey(kJustPlayedLevelKey);

    try {
        const LevelInfoPtr picture = LevelManager::S().GetLevelInfoByConfigID(configId);
        if (!picture) throw Error("NotFound", fmt::format("no picture has the id {}", configId));
        const auto onLoaded = [this, picture](bool isLoaded) {
            if (!isLoaded) return EndThumbnailWait();
            ScreenshotManager::S().GetUITexture(picture, {this, &GameManager::StoreThumbnail});
        };
        LevelFileLoader::Load(picture, {this, onLoaded});
    } catch (const std::exception& error) {
        Log::e("TryReSaveJustPlayLevelIcon {}", error.what());
        EndThumbnailWait();
    }
}

void GameManager::StoreThumbnail(LevelInfoPtr levelInfo, std::unique_ptr<Texture> thumbnail)
{
    ResMgr::S().SaveLevelTextureToDevice(levelInfo, std::move(thumbnail));
    Log::i("ReSaveLevelTextureToDevice");
    EndThumbnailWait();
}

// Can run twice for one wait, as a thumbnail that arrives after the timer has fired still ends
// here. The overlay is looked up each time because it may be gone by then.
void GameManager::EndThumbnailWait()
{
    Timer::Stop(m_thumbnailWatchdog);
    if (LoadingTransition* overlay = LoadingTransition::Find()) overlay->ShowLoading(false);
}

} // namespace Palwick
