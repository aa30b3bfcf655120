#pragma once

#include "framework/storage/Stored.h"
#include "player/goals/TaskProgress.h"

namespace Palwick {

enum class DailyTaskNewConditionType { None, EnterLibrary, EnterChallenge, UseItem, WatchVideo };

/// What a daily goal asks for and what it pays.
struct DailyTaskNewData {
    int id = 0;
    DailyTaskNewConditionType conditionType = DailyTaskNewConditionType::None;
    int conditionValue = 0;
    int coin = 0;
    int exp = 0;
    /// A term.
    std::string_view title;
};

/// One goal's progress today.
class DailyTaskNewInfo : public TaskProgress {
public:
    explicit DailyTaskNewInfo(const DailyTaskNewData& data);

    const DailyTaskNewData& ConfigData() const { return m_configData; }
    /// True when this finished it.
    bool AddProgress(int progress) { return Advance(progress); }

private:
    DailyTaskNewData m_configData;
};

/// The four goals that start again each day, and the box for reaching them all. A new day makes new records, so one
/// that is held from before is yesterday's.
class DailyGoals {
public:
    using Infos = std::vector<std::shared_ptr<DailyTaskNewInfo>>;

    /// Today's box has been opened.
    static constexpr StoredInt dailyTaskNewBox{"QV_DAILY_TASKNEW_BOX"};

    void AddDailyTaskNewProgress(DailyTaskNewConditionType condition);
    Infos GetAllDailyTaskNewInfos() const { return m_dictDailyTaskNewInfos; }

    int GetTaskNewFinishedCount() const;
    bool HasTaskNewFinishUnCalim() const;
    bool HasTaskNewBoxFinishUnCalim() const;

    /// Starts the day afresh.
    void RefreshDailyTaskNewInfos();

    /// Requests that the goals' pop-up open by itself. Finishing a goal sets the first.
    bool autoOpenDailyTaskPopup = false;
    bool boxAutoOpenDailyTaskPopup = false;

protected:
    void ReadDailyTaskNewConfig();
    void InitDailyTaskNewInfos();

private:
    std::vector<DailyTaskNewData> m_dictDailyTaskNewConfigs;
    Infos m_dictDailyTaskNewInfos;
};

} // namespace Palwick
