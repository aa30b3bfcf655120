#pragma once

#include "framework/Prelude.h"
#include "player/goals/TaskProgress.h"

namespace Palwick {

enum class DailyTaskConditionType { None, PlayLevel, UseItem, Challenge, WatchVideo };
enum class DailyTaskRewardType { None, Brush, Hint };

/// A row of the table "DailyTask".
struct DailyTaskData {
    static DailyTaskData ReadRowData(const Json& row);

    int taskID = 0;
    DailyTaskConditionType conditionType = DailyTaskConditionType::None;
    int conditionValue = 0;
    DailyTaskRewardType rewardType = DailyTaskRewardType::None;
    int rewardValue = 0;
    std::string title;
};

class DailyTaskInfo : public TaskProgress {
public:
    explicit DailyTaskInfo(const DailyTaskData& data);
};

/// The tasks that the daily goals replaced. Three are still drawn and stored each day, but nothing advances them.
class LegacyDailyTasks {
public:
    void RefreshDailyTaskInfos();
    static void AddDailyTaskProgress(DailyTaskConditionType /*condition*/) {}
    bool HasTaskFinishUnCalim() const;

protected:
    void ReadDailyTaskConfig();
    void InitDailyTaskInfos();

private:
    void DrawTasks();

    std::vector<DailyTaskData> m_dictDailyTaskConfigs;
    std::vector<DailyTaskInfo> m_dictDailyTaskInfos;
};

} // namespace Palwick
