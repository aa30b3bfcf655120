#pragma once

#include "daily/reminders/ReminderSchedule.h"
#include "daily/tasks/BaseTask.h"
#include "platform/services/KelSta.h"

namespace Palwick {

/// A task that owns some reminders: it plans them afresh whenever the player leaves, and on their return reports those
/// that have fired.
class PushTask : public BaseTask {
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

    PushTask(const Traits& traits, std::vector<IdRange> ids) : BaseTask(traits), m_ids(std::move(ids)) {}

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
    TaskIdleNewPush();

    void OnStart() override;
    void OnEnterForeground() override;
    void OnEnterBackground() override;
    void OnRefreshPush() override;

private:
    void UpdatePush() override;
};

class TaskNoonNewPush : public PushTask {
public:
    TaskNoonNewPush();

private:
    void UpdatePush() override;
};

class TaskNightNewPush : public PushTask {
public:
    TaskNightNewPush();

private:
    void UpdatePush() override;
};

} // namespace Palwick
