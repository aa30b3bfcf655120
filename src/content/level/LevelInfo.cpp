/*
 * Answers questions about a picture's progress by joining its level file with the player's record.
 * The colour queries go through Tally(), which fetches the current record, builds the tally if
 * there is none, and brings it up to date. The tally holds references into both the file and the
 * record, so whatever replaces either one drops the tally first. Without a level file there is no
 * tally, and the queries fall back to fixed answers.
 */
#include "content/level/LevelInfo.h"

#include "content/level/ColorTally.h"
#include "content/tables/ShippedPictures.h"
#include "engine/render/Texture.h"
#include "framework/diagnostics/Log.h"
#include "play/controller/GameManager.h"

namespace Palwick {

namespace {

/// What a colour query logs when it cannot answer.
struct Complaints {
    const char* notLoaded;
    const char* outOfRange;
};

constexpr Complaints kCompletionComplaints{"[LevelData] IsColorRegionComplete | LevelFileData has not been loaded.",
    "[LevelData] IsColorComplete | Given colorIndex ({0}) is out of bounds for the regions list of size {1}."};
constexpr Complaints kRegionComplaints{"[LevelData] GetRandomUncoloredRegion | LevelFileData has not been loaded.",
    "[LevelData] GetRandomUncoloredRegion | Given colorRegionIndex ({0}) is out of bounds for the colorRegions list "
    "of size {1}."};

// Looks the colour up and logs why when it cannot. The size in the message is the number of
// regions, though the tally also accepts an index within a longer palette.
const ColorTally::Entry* FindColor(const ColorTally* tally, int colorIndex, const Complaints& complaints)
{
    if (!tally) {
        Log::e("{}", complaints.notLoaded);
        return nullptr;
    }
    const ColorTally::Entry* color = tally->Find(colorIndex);
    if (!color) Log::e(fmt::runtime(complaints.outOfRange), colorIndex, tally->RegionCount());
    return color;
}

} // namespace

LevelInfo::LevelInfo(LevelResData configData) : configData(std::move(configData)) {}

// Defined here because the header only declares ColorTally, and a unique_ptr needs the whole type
// to delete it.
LevelInfo::~LevelInfo() = default;

bool LevelInfo::IsShipped() const
{
    return ShippedPictures::S().Contains(UniqueName());
}

const std::shared_ptr<LevelSaveData>& LevelInfo::SharedSaveData()
{
    // A picture outlives the game scene, and each new controller reads its records from the save file again.
    if (!m_saveDataSource.IsAlive() && GameManager::Exists()) {
        // The tally refers to the coloured set inside the old record, which the next line may
        // free.
        m_tally.reset();
        m_saveData = GameManager::S().GetLevelSaveData(*this);
        m_saveDataSource = GameManager::S().Life();
    }
    if (!m_saveData) m_saveData = std::make_shared<LevelSaveData>();
    return m_saveData;
}

void LevelInfo::SetFileData(std::shared_ptr<const LevelFileData> fileData)
{
    m_tally.reset();
    m_fileData = std::move(fileData);
}

int LevelInfo::AllRegionCount()
{
    const ColorTally* tally = Tally();
    // With 120 regions published and 5 marked kNoColor, this gives 115, or 120 while no file is
    // loaded.
    return static_cast<int>(int64_t{configData.AllRegionCount()} - (tally ? tally->NoColorCount() : 0));
}

int LevelInfo::AllColorCount() const
{
    return m_fileData ? static_cast<int>(m_fileData->colors.size()) : 0;
}

int LevelInfo::CompletedColorCount()
{
    int count = 0;
    // A colour that no region uses counts as complete, since it has 0 of 0 regions coloured.
    for (int colorIndex = 0; colorIndex < AllColorCount(); ++colorIndex)
        count += IsColorComplete(colorIndex);
    return count;
}

bool LevelInfo::AllRegionsColored()
{
    const ColorTally* tally = Tally();
    if (!tally) Log::e("[LevelData] AllRegionsColored | LevelFileData has not been loaded.");
    return tally && tally->IsAllColored();
}

bool LevelInfo::IsGameHasProgress()
{
    return completed || !SaveData().coloredRegions.IsEmpty();
}

bool LevelInfo::IsColorComplete(int colorIndex)
{
    const auto* color = FindColor(Tally(), colorIndex, kCompletionComplaints);
    return color && color->IsComplete();
}

int LevelInfo::ColorIndexToOrder(int colorIndex)
{
    const auto* color = FindColor(Tally(), colorIndex, kCompletionComplaints);
    return color ? color->lowestColoredOrder : -1;
}

float LevelInfo::GetColorProgress(int colorIndex)
{
    const auto* color = FindColor(Tally(), colorIndex, kRegionComplaints);
    // A colour without regions gives 0 here, which also avoids a division by zero, although
    // IsColorComplete() calls it complete.
    if (!color || color->regions.empty()) return 0;
    return static_cast<float>(color->coloredCount) / static_cast<float>(color->regions.size());
}

int LevelInfo::GetSmallestUncoloredRegion(int colorIndex)
{
    const auto* color = FindColor(Tally(), colorIndex, kRegionComplaints);
    if (!color) return -1;

    const Region* smallest = nullptr;
    for (const int id : color->regions) {
        const Region& region = m_fileData->regions[id];
        // m_saveData can be read directly because Tally() has just refreshed it through
        // SaveData().
        if (m_saveData->coloredRegions.Contains(id)) continue;
        // A tie keeps the earlier region: number sizes 12, 8, 8 pick the second.
        if (!smallest || region.numberSize < smallest->numberSize) smallest = &region;
    }
    return smallest ? smallest->id : -1;
}

const ColorTally* LevelInfo::Tally()
{
    if (!m_fileData) return nullptr;
    // This comes before the test of m_tally, because fetching the record may replace it and reset
    // the tally.
    const ColoredRegions& colored = SaveData().coloredRegions;
    if (!m_tally) m_tally = std::make_unique<ColorTally>(*m_fileData, colored);
    m_tally->CatchUp();
    return m_tally.get();
}

} // namespace Palwick
