/*
 * Reports the start of a visit to a picture, or its end without a finish, to the catalogue, the
 * stored player data and the statistics services. An abandoned visit goes with the begun one
 * before it, and the play counter grows between their reports.
 */
#include "play/screen/VisitRecords.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "platform/records/RynAdjust.h"
#include "platform/records/RynStaRecord.h"
#include "platform/services/KelGamePlugin.h"
#include "platform/services/KelSta.h"
#include "play/controller/Completion.h"
#include "play/screen/ProgressDisplay.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/analytics/StatisticsManager.h"

#include <fmt/format.h>

namespace Palwick {
namespace {

/// Giving up counts as this many hints, however many were used.
constexpr int kHintsForGivingUp = 3;

int Stage()
{
    // The stage being played is one past the wins: 12 wins make it 13. At the largest int it stays
    // there instead of overflowing.
    return SaturatingAdd(DataManager::totalWinCount.Get(), 1);
}

} // namespace

void RecordVisitBegun(const LevelInfoPtr& picture)
{
    RynAdjust::EnterGame();
    // The doubled braces are fmt's escape for the single ones of the JSON text.
    KelSta::OnPlayLevel(Stage(),
        fmt::format(R"({{"configID":{},"isNewGame":{}}})", picture->ConfigId(), picture->IsGameHasProgress() ? 0 : 1));
    KelGamePlugin::OnPlayLevel(DataManager::totalPlayCount.Get(), Stage(), "");

    if (picture->configData.IsChallengeLevel())
        LevelManager::S().AddEnterChallengeLevelIds(picture);
    else
        LevelManager::S().AddEnterLibraryLevelIds(picture);
}

void RecordVisitAbandoned(const LevelInfoPtr& picture)
{
    const int id = picture->ConfigId();
    const LevelSaveData& record = picture->SaveData();
    DataManager& data = DataManager::S();
    // Stored as a fraction of whole percents, so 37 percent becomes 0.37. An untouched picture
    // gets no entry.
    if (!data.IsOverDefaultPlayFullScreenProgress() && !record.coloredRegions.IsEmpty())
        data.SetPlayedPicProgress(id, static_cast<float>(PercentColored(*picture)) / 100);

    LevelManager& levels = LevelManager::S();
    levels.AddUseHintRecord(id, kHintsForGivingUp);
    KelSta::OnLevelEnd(Stage(), false, record.coloredRegions.Count(), DescribeEffort(*picture));
    RynStaRecord::OnEventLevelEnd();
    StatisticsManager::S().EndLevel(picture);
    Player::LevelEnd(picture);
    // Raised before it is read, so a visit that began with a count of 7 is reported as 8 on
    // leaving.
    DataManager::totalPlayCount.Add();
    KelGamePlugin::OnExitLevel(DataManager::totalPlayCount.Get(), Stage(), "");
    RynAdjust::FinishGame(false, levels.GetUseHintCount(id) > 0);
}

} // namespace Palwick
