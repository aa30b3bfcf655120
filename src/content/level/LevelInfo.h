#pragma once

#include "content/level/LevelFileData.h"
#include "content/level/LevelInfoPtr.h"
#include "content/level/LevelSaveData.h"
#include "content/tables/LevelResData.h"

namespace Palwick {

class ColorTally;
class ColouringArt;

/// One picture: its entry in the list, what the player has done with it, and whatever of it is loaded. The catalogue
/// makes one for each picture and keeps it for the whole run.
class LevelInfo : public std::enable_shared_from_this<LevelInfo> {
public:
    explicit LevelInfo(LevelResData configData = {});
    ~LevelInfo();

    const std::string& UniqueName() const { return configData.UniqueName(); }
    int ConfigId() const { return configData.ConfigID(); }
    /// Its bundles are in the installed package.
    bool IsShipped() const;

    /// The progress record, which the colouring controller is asked for on first use. Before there is a controller
    /// it is an empty one, which never takes the place of the saved record.
    LevelSaveData& SaveData() { return *SharedSaveData(); }
    const std::shared_ptr<LevelSaveData>& SharedSaveData();

    /// The parsed level file; null while the picture is not loaded.
    const std::shared_ptr<const LevelFileData>& FileData() const { return m_fileData; }
    void SetFileData(std::shared_ptr<const LevelFileData> fileData);

    /// The published count, less the regions that need no colour once the file is there to tell.
    int AllRegionCount();
    int AllColorCount() const;
    int CompletedColorCount();
    bool AllRegionsColored();
    bool IsGameHasProgress();

    // Without a level file, or for an index out of range, these log an error and give false, -1, 0 and -1.
    bool IsColorComplete(int colorIndex);
    /// The place in the colouring order of the colour's coloured region with the lowest id; -1 when there is none.
    int ColorIndexToOrder(int colorIndex);
    float GetColorProgress(int colorIndex);
    /// The id of the uncoloured region with the smallest number; -1 when there is none.
    int GetSmallestUncoloredRegion(int colorIndex);

    /// A refresh of the list replaces it.
    LevelResData configData;
    bool completed = false;
    bool gotReward = false;
    /// Its position in the list that first named it.
    int excelOrder = 0;

    // These belong to their bundles.
    Ref<Texture> levelIcon;
    Ref<Texture> levelFinishIcon;
    Ref<Texture> levelLineSprite;
    Ref<Texture> levelOrgTexture;
    /// Read with the art, whose bundle may hold none.
    std::shared_ptr<ColouringArt> levelColouringArt;

    /// The thumbnail that shows the player's progress.
    std::unique_ptr<Texture> levelIconDevice;
    std::unique_ptr<Texture> shareTexture;
    /// Grows with every request for a thumbnail; the caches evict the smallest.
    int64_t loadTime = 0;

    // What the library feed notes: the retention of the picture's theme in hundredths, and how it came to be picked.
    int t4Retain = 0;
    int pickCardFunc = 0;
    std::string debugInfo;

private:
    /// Up to date; null without a level file.
    const ColorTally* Tally();

    std::shared_ptr<LevelSaveData> m_saveData;
    Lifetime m_saveDataSource;
    std::shared_ptr<const LevelFileData> m_fileData;
    std::unique_ptr<ColorTally> m_tally;
};

} // namespace Palwick
