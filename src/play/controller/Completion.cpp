/*
 * Books a finished picture in the player's data and reports it to the statistics, task and
 * attribution services. BookCompletion leads: it pays the reward if that is still due, marks the
 * picture completed, and then counts the win. The order matters to the reports, since several
 * carry totals that must already include this picture.
 */
#include "play/controller/Completion.h"

#include "content/catalogue/LevelManager.h"
#include "content/level/LevelInfo.h"
#include "daily/tasks/TasksMgr.h"
#include "engine/core/Json.h"
#include "framework/events/EventSystem.h"
#include "platform/records/RynAdjust.h"
#include "platform/records/RynStaRecord.h"
#include "platform/services/KelGamePlugin.h"
#include "player/DataManager.h"
#include "player/analytics/StatisticsManager.h"
#include "player/analytics/TAData.h"
#include "player/state/ChallengeRules.h"
#include "player/state/LevelUpGift.h"

namespace Palwick {

namespace {

using ConstData::eCurrencyId;

/// With this many hints a finish is not reported as a win.
constexpr int kManyHints = 3;

void PayReward(const LevelInfo& picture)
{
    DataManager& data = DataManager::S();
    const int id = picture.ConfigId();
    LevelManager::S().LevelGetReward(id);
    // The level is read after the experience has been added, so the gift belongs to the level now
    // reached.
    if (data.AddExpNew(kExperiencePerPicture)) data.AddCurrency(LevelUpGift(data.Level()), 1, false);
    EventSystem::S().Send(ePropertyMessage::ChangeExp);
    data.AddCurrency(eCurrencyId::Coin, kCoinsPerPicture, false);
    if (picture.configData.IsChallengeLevel())
        data.AddDailyChallengeRecord(id, data.IsTodayChallenge(id));
    else
        DataManager::AddStarNewCount();
}

void CountWin(const LevelInfoPtr& picture)
{
    // The total including this win, worked out before the counter is raised: a stored 41 is
    // reported as 42. At the top of the range it stays there instead of overflowing.
    const int win = SaturatingAdd(DataManager::totalWinCount.Get(), 1);
    KelSta::OnLevelEnd(win, true, 0, DescribeEffort(*picture));
    StatisticsManager::S().EndLevel(picture);
    StatisticsManager::CompleteLevel();

    // Raised before the report to KelGamePlugin below, which reads the play count back.
    DataManager::totalPlayCount.Add();
    DataManager::totalWinCount.Add();
    DataManager::todayWinCount.Add();
    RynStaRecord::OnEventLevelPassed(win);
    RynStaRecord::OnEventLevelEnd();
    KelGamePlugin::OnLevelEnd(DataManager::totalPlayCount.Get(), true, win, "");
}

} // namespace

std::string DescribeEffort(LevelInfo& picture)
{
    const LevelSaveData& record = picture.SaveData();
    // The used time travels under the key "remain_life".
    const Json effort = Json::MakeObject({{"configID", picture.ConfigId()}, {"remain_life", record.usedTime},
        {"hint", record.useHintCount}, {"brush", record.useBrushCount}});
    return effort.Text();
}

void BookCompletion(const LevelInfoPtr& picture)
{
    DataManager& data = DataManager::S();
    LevelManager& catalogue = LevelManager::S();
    const int id = picture->ConfigId();

    data.SetHistoryGameData();
    data.ClearAwardGameData();
    // A picture whose reward was already taken is not paid again, though the rest is still booked
    // and the win counted.
    if (!picture->gotReward) PayReward(*picture);

    catalogue.LevelComplete(id);
    data.SetPlayedPicProgress(id, 1);
    if (picture->configData.IsChallengeLevel()) data.SetChallengeNewState(id, ChallengeState::Completed);
    CountWin(picture);
    TasksMgr::S().OnLevelUp();

    const int hints = catalogue.GetUseHintCount(id);
    // This concerns the report below alone; CountWin has counted the finish already. No hints
    // report a win without hints, 2 a win with hints, and 3 no win.
    const bool isWin = hints < kManyHints;
    RynAdjust::FinishGame(isWin, hints > 0);
    // Comes after LevelComplete, so that the count of completed pictures takes in this one.
    TAData::SetStage(static_cast<int>(catalogue.AllCompleted().size()));
}

} // namespace Palwick
