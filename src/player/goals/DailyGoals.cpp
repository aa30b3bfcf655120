/*
 * Keeps the fixed daily goals, counts progress by condition and tells when a reward or the box can
 * be claimed. The configuration must be read before the records are made, since each record is
 * built from one of its rows.
 */
#include "player/goals/DailyGoals.h"

namespace Palwick {

using Condition = DailyTaskNewConditionType;

// Goal 3 is stored under "QV_DAILY_TASKNEW_3", so changing an id cuts the goal off from its saved
// progress.
DailyTaskNewInfo::DailyTaskNewInfo(const DailyTaskNewData& data)
    : TaskProgress("QV_DAILY_TASKNEW_" + std::to_string(data.id), data.conditionValue), m_configData(data)
{}

void DailyGoals::ReadDailyTaskNewConfig()
{
    // The first row asks for two library entries and pays 10 coins and 1 experience.
    m_dictDailyTaskNewConfigs = {
        {1, Condition::EnterLibrary, 2, 10, 1, "DailyGoalLibraryPic"},
        {2, Condition::WatchVideo, 1, 10, 1, "DailyGoalWatchVideo"},
        {3, Condition::EnterChallenge, 1, 10, 1, "DailyGoalChallengePic"},
        {4, Condition::UseItem, 1, 50, 1, "DailyGoalUseProps"},
    };
}

void DailyGoals::InitDailyTaskNewInfos()
{
    m_dictDailyTaskNewInfos.clear();
    for (const DailyTaskNewData& goal : m_dictDailyTaskNewConfigs)
        m_dictDailyTaskNewInfos.push_back(std::make_shared<DailyTaskNewInfo>(goal));
}

void DailyGoals::RefreshDailyTaskNewInfos()
{
    InitDailyTaskNewInfos();
    // The new records have just loaded the saved progress, so each must be cleared, which also
    // saves the zeros.
    for (const auto& goal : m_dictDailyTaskNewInfos)
        goal->Clear();
    dailyTaskNewBox.Set(0);
    autoOpenDailyTaskPopup = boxAutoOpenDailyTaskPopup = false;
}

void DailyGoals::AddDailyTaskNewProgress(Condition condition)
{
    for (const auto& goal : m_dictDailyTaskNewInfos)
        if (goal->ConfigData().conditionType == condition && goal->AddProgress(1)) autoOpenDailyTaskPopup = true;
}

int DailyGoals::GetTaskNewFinishedCount() const
{
    return static_cast<int>(std::ranges::count_if(m_dictDailyTaskNewInfos, &TaskProgress::IsFinished));
}

bool DailyGoals::HasTaskNewFinishUnCalim() const
{
    return std::ranges::any_of(m_dictDailyTaskNewInfos, &TaskProgress::IsClaimable);
}

bool DailyGoals::HasTaskNewBoxFinishUnCalim() const
{
    const int finished = GetTaskNewFinishedCount();
    // Without the first test, an empty list would count as complete, as 0 equals 0.
    return finished > 0 && finished == std::ssize(m_dictDailyTaskNewInfos) && !dailyTaskNewBox.IsOn();
}

} // namespace Palwick
