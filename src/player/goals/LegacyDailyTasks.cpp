/*
 * Reads the task table, draws a day's tasks from it and restores them by their stored ids. The
 * table must be loaded first, as both drawing and restoring look tasks up in it. The ids are
 * stored here, while TaskProgress stores each task's progress under its own key.
 */
#include "player/goals/LegacyDailyTasks.h"

#include "engine/core/Strings.h"
#include "framework/config/RynConst.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/Stored.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/Utils.h"

namespace Palwick {

namespace {

constexpr StoredList kTaskIds{"QV_DAILY_TASK_IDS", ',', Storage::BackedUp};
constexpr int kTasksADay = 3;

} // namespace

DailyTaskData DailyTaskData::ReadRowData(const Json& row)
{
    using JsonHelper::GetInt;
    // The casts take the table's numbers as they are, so the order of the enums is part of its
    // format: 2 is UseItem as a condition and Hint as a reward.
    return {GetInt(row, "ID"), static_cast<DailyTaskConditionType>(GetInt(row, "ConditionType")),
        GetInt(row, "ConditionValue"), static_cast<DailyTaskRewardType>(GetInt(row, "RewardType")),
        GetInt(row, "RewardValue"), JsonHelper::GetString(row, "Title")};
}

DailyTaskInfo::DailyTaskInfo(const DailyTaskData& data)
    : TaskProgress("QV_DAILY_TASK_" + std::to_string(data.taskID), data.conditionValue)
{}

void LegacyDailyTasks::ReadDailyTaskConfig()
{
    m_dictDailyTaskConfigs.clear();
    const Json table = JsonHelper::ToObject(RynResourcesLoader::S().LoadText(RynConst::kABDatas, "DailyTask"));
    for (const Json& row : table.Items())
        m_dictDailyTaskConfigs.push_back(DailyTaskData::ReadRowData(row));
}

void LegacyDailyTasks::InitDailyTaskInfos()
{
    const std::vector<std::string> ids = kTaskIds.Get();
    // With no ids stored, there is nothing to restore, so a first set is drawn.
    if (ids.empty()) return DrawTasks();
    m_dictDailyTaskInfos.clear();
    for (const std::string& id : ids)
        for (const DailyTaskData& task : m_dictDailyTaskConfigs)
            if (ParseInt(id) == task.taskID) m_dictDailyTaskInfos.emplace_back(task);
}

void LegacyDailyTasks::RefreshDailyTaskInfos()
{
    DrawTasks();
    // Sent after the draw, so that listeners read the new tasks.
    EventSystem::S().Send(eGameMessage::RefreshDailyTask);
}

bool LegacyDailyTasks::HasTaskFinishUnCalim() const
{
    return std::ranges::any_of(m_dictDailyTaskInfos, &TaskProgress::IsClaimable);
}

void LegacyDailyTasks::DrawTasks()
{
    m_dictDailyTaskInfos.clear();
    std::vector<std::string> ids;
    const int rows = static_cast<int>(m_dictDailyTaskConfigs.size());
    for (const int row : Utils::GetRandom(0, true, rows, false, kTasksADay, Random::S(), false)) {
        // A task drawn on an earlier day loads its old progress when it is built, so it is cleared
        // at once.
        m_dictDailyTaskInfos.emplace_back(m_dictDailyTaskConfigs[row]).Clear();
        ids.push_back(std::to_string(m_dictDailyTaskConfigs[row].taskID));
    }
    // An empty table draws nothing, and the ids stored before are then kept.
    if (!ids.empty()) kTaskIds.Set(ids);
}

} // namespace Palwick
