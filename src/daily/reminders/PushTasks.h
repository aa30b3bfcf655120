#pragma once

#include "daily/reminders/ReminderSchedule.h"
#include "daily/tasks/BaseTask.h"
#include "platform/services/KelSta.h"

namespace Palwick {

/// A task that owns some reminders: it plans them afresh whenever the player leaves, and on their return reports those
/// that have fired.
class PushTask : public BasicTask {
public:
    void OnStart() override { CheckRetains(); }
    void OnEnterForeground() override { CheckRetains(); }
    void OnEnterBackground() override { UpdatePush(); }
    void OnApplicationQuit() override { UpdatePush(); }
    void OnRefreshPush() override { UpdatePush(); }

protected:
    struct IdRange {
        KelSta::NoticeType type;
        int first;
        int count = 1;
    };

    PushTask(const Traits& traits, std::vector<IdRange> ids) : BasicTask(traits), m_ids(std::move(ids)) {}

    virtual void UpdatePush() = 0;

    void CheckRetains() const;
    void CancelAll() const;
    static void Schedule(const std::vector<ReminderSchedule::Reminder>& reminders);
    static ReminderSchedule::Situation CurrentSituation();
    static bool AreCommonPushesOn();

private:
    std::vector<IdRange> m_ids;
};

/// Calls back a player who has left in the middle of a picture, at most once a day.
class TaskIdleNewPush : public PushTask {
public:
    static constexpr int PushId() { return ReminderSchedule::kIdle; }

    TaskIdleNewPush();

    void OnStart() override;
    void OnEnterForeground() override;
    void OnEnterBackground() override;
    void OnRefreshPush() override;

private:
    void UpdatePush() override;
};

/// The midday reminders: goals that wait, Sundays, and the first working days.
class TaskNoonNewPush : public PushTask {
public:
    static constexpr int GetDailyTaskPushId() { return ReminderSchedule::kNoonGoals; }
    static constexpr int GetSundayPushId(int index) { return ReminderSchedule::kSundays + index; }
    static constexpr int GetWorkdayPushId(int day) { return ReminderSchedule::kNoonWorkdays + day; }

    TaskNoonNewPush();

private:
    void UpdatePush() override;
};

/// The evening reminders: the challenge, the sign-in, goals that wait, Saturdays, and the first working days.
class TaskNightNewPush : public PushTask {
public:
    static constexpr int GetDailyChallengePushId() { return ReminderSchedule::kChallenge; }
    static constexpr int GetFirstSevenDaySignPushId() { return ReminderSchedule::kFirstSignIn; }
    static constexpr int GetAddupSevenDaySignPushId() { return ReminderSchedule::kNextSignIn; }
    static constexpr int GetFirstDayGiveGoldPushId() { return ReminderSchedule::kFirstDayGold; }
    static constexpr int GetDailyTaskPushId() { return ReminderSchedule::kNightGoals; }
    static constexpr int GetSaturdayPushId(int index) { return ReminderSchedule::kSaturdays + index; }
    static constexpr int GetWorkdayPushId(int day) { return ReminderSchedule::kNightWorkdays + day; }

    TaskNightNewPush();

private:
    void UpdatePush() override;
};

} // namespace Palwick
