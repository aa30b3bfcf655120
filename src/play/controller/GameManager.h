#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/storage/SaveableManager.h"
#include "play/controller/ProgressRecords.h"

namespace Palwick {

struct Region;

/// The payload of the message `AutoColoring`. It points into the active picture's level file.
using RegionList = std::vector<const Region*>;

/// What came of filling a region.
struct RegionFill {
    const Region* region = nullptr;
    bool levelCompleted = false;
    /// It completed the picture for the first time.
    bool hasReward = false;
};

/// The colouring controller: it starts pictures, fills their regions, books a completion, and keeps the progress of
/// every started picture in its save file. It lives with the game scene.
class GameManager : public SaveableManager<GameManager> {
public:
    /// A raw preference: the id of a picture whose thumbnail is older than its progress.
    static constexpr const char* kJustPlayedLevelKey = "QV_JUST_PLAYED_LEVEL_ID";

    explicit GameManager(ProgressRecords::Keying keying = ProgressRecords::Keying::ConfigId);

    /// Nothing needs doing at this stage of the start-up.
    void InitGameScene() {}

    // Entering and leaving a picture.

    /// Starts it or, when it is finished or comes from the player's works, shows its details first.
    void LevelSelected(LevelInfoPtr levelInfo, bool isMyWorkSubScreen);
    void StartLevel(LevelInfoPtr levelInfo);
    void BackToMainScreen(bool finished);
    /// Offers another try, a second later.
    void LevelDownloadError(LevelInfoPtr levelInfo);

    /// The picture that is being coloured; null when there is none.
    const LevelInfoPtr& ActiveLevelInfo() const { return m_activeLevelInfo; }
    /// The same, but null until it has its level file.
    LevelInfo* LoadedPicture() const;
    bool IsLevelLoading() const { return m_isLevelLoading; }
    /// Something has been coloured since the active picture was loaded.
    bool IsLoadLevelHasProcess() const;

    // Colouring the active picture. Positions are its pixels, from the bottom left.

    /// The uncoloured region of that colour at or near the pixel; null when there is none.
    const Region* GetRegionAt(int x, int y, int colorIndex) const;
    /// The uncoloured region right under the pixel, whatever its colour.
    const Region* GetAutoRegionAt(int x, int y) const;
    /// Nothing when no region was filled.
    std::optional<RegionFill> TryColorRegion(int x, int y, int colorIndex);
    std::optional<RegionFill> TryColorRegion(const Region* region);
    /// Sends the brush its `RegionList`, sorted by colour.
    void AutoColoring();
    /// Fills all that is left. True when that is the picture's first completion.
    bool AutoFinish();
    /// Completes the active picture, as its last fill would have, when it has nothing left to colour but is not
    /// finished, as lost preferences can leave it. Whether that paid, or nothing when there was nothing to complete.
    std::optional<bool> CompleteIfNothingLeft();
    void SetLevelCompletedData();

    // Progress.

    /// The held record, or a new one that is not held yet.
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const LevelInfo& levelInfo) const;
    bool IsLevelPlaying(const LevelInfo& levelInfo) const;
    bool IsLevelPlaying(const LevelInfoPtr& levelInfo) const { return levelInfo && IsLevelPlaying(*levelInfo); }
    void AddPlayedLevelSaveData(const LevelInfoPtr& levelInfo);
    void RemovePlayedLevelSaveDatas(const LevelInfoPtr& levelInfo);
    void DeleteLevelSaveData(LevelInfoPtr levelInfo, bool sendMsg);
    /// Wipes progress that was made for another version of the picture.
    void LevelReset(const LevelInfoPtr& levelInfo);

    /// The last run ended in the middle of a picture.
    bool HasJustPlayLevel() const;
    /// Renders that picture's thumbnail again, and hides the loading overlay whatever comes of it.
    void TryReSaveJustPlayLevelIcon();

    std::string SaveId() const override { return "game_manager_new_zp"; }
    Json Save() override;
    bool IsSound(const Json& saveData) const override { return ProgressRecords::IsSound(saveData); }

    // What the screens and pop-ups around a picture tell each other.

    bool isAutoColoring = false;
    /// The palette's selection; -1 for none.
    int selectedColorIndex = -1;
    /// A colour has been selected on this picture, so the tip that asks for one is no longer shown.
    bool triggerSelectColorTip = false;
    std::string currentPlayVideoUniqueName;
    bool isEnterLevelPlayUnlockVideo = false;

private:
    void OnCreate() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    void OnDetailsClosed(const LevelInfoPtr& levelInfo, const std::string& action);
    void OnLevelLoadFinish(LevelInfoPtr levelInfo, bool success);
    void OnSwitchingScreens(const std::string& from, const std::string& to);
    void CancelPendingLoad();
    void ShowGame();
    Routine ShowLevelDownloadRetry(LevelInfoPtr levelInfo);
    void StoreThumbnail(LevelInfoPtr levelInfo, std::unique_ptr<Texture> thumbnail);
    void EndThumbnailWait();

    ProgressRecords m_playedLevels;
    LevelInfoPtr m_activeLevelInfo;
    bool m_isLevelLoading = false;
    int m_loadId = 0;
    bool m_isFromMyWorkSubScreen = false;
    int m_levelLoadColoredRegions = 0;
    int m_thumbnailWatchdog = -1;
};

} // namespace Palwick
