#pragma once

#include "daily/tasks/TasksMgr.h"

// The tasks that greet a player who comes home.

namespace Palwick {

/// Asks for a rating, if the remote settings allow it.
class TaskRate : public BasicTaskCreator<TaskRate> {
public:
    TaskRate() : BasicTaskCreator({eTaskID::Rate, "Rate", 5}) {}

    bool HasBackToHomeNotificationUI() const override;
    void ShowBackToHomeNotificationUI(const Action& finished) override;
};

/// Would ask the player to invite a friend, but never claims its turn.
class TaskFBInvite : public BasicTaskCreator<TaskFBInvite> {
public:
    TaskFBInvite() : BasicTaskCreator({eTaskID::FBInvite, "FBInvite", 6}) {}

    void ShowBackToHomeNotificationUI(const Action& finished) override;
};

/// Opens the daily goals when a reward waits there.
class TaskDailyTask : public BasicTaskCreator<TaskDailyTask> {
public:
    TaskDailyTask() : BasicTaskCreator({eTaskID::DailyTask, "DailyTask"}) {}

    void OnEnterBackground() override;
    void OnEnterForeground() override;
    bool HasBackToHomeNotificationUI() const override { return true; }
    void ShowBackToHomeNotificationUI(const Action& finished) override;

private:
    /// In real time.
    std::optional<double> m_enterBackgroundTime;
    bool m_bFirstShowHome = false;
};

/// Introduces the seven-day sign-in to a player who has settled in, and from then on reminds them of it.
class TaskSevenDayCheckIn : public BasicTaskCreator<TaskSevenDayCheckIn> {
public:
    TaskSevenDayCheckIn() : BasicTaskCreator({eTaskID::SevenDayCheckIn, "SevenDayCheckIn", 2}) {}

    void OnEnterBackground() override;
    void OnEnterForeground() override;
    bool HasBackToHomeNotificationUI() const override { return true; }
    void ShowBackToHomeNotificationUI(const Action& finished) override;

private:
    static bool HasOnlyFinishedTheFirstPicture();
    bool IsDue() const;
    void Introduce(const Action& finished);

    int m_enterHomeTimes = 0;
    bool m_bHasEnterBackground = false;
};

} // namespace Palwick
