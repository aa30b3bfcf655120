/*
 * Holds the list of tasks and works out from stored flags which are active. StartTasks accepts
 * tasks, reports an upgrade and the start, and then lets the ticks run. OnUpdate gathers frames
 * into ticks of at least a second, which look for a new day, poll the launch chain and update the
 * countdowns. Other moments, such as a level-up, reach the active tasks through Tell. Acceptance,
 * finishes and countdowns are stored under each task's id, while the timer and the running flag
 * live in memory.
 */
#include "daily/tasks/TasksMgr.h"

#include "daily/reminders/PushTasks.h"
#include "daily/tasks/HomeTasks.h"
#include "daily/tasks/TaskLanguageSetting.h"
#include "daily/tasks/UpdateTasks.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"

namespace Palwick {

namespace {

constexpr std::string_view kIsAccept = "IsAccept";
constexpr std::string_view kIsFinished = "IsFinished";
constexpr std::string_view kFinishedTimes = "FinishedTimes";
constexpr std::string_view kCountDownEndTime = "CountDownEndTime";
constexpr std::string_view kPreDate = "PreDate";

template <class... Kinds>
void AddTasks(std::vector<std::unique_ptr<BasicTask>>& tasks)
{
    (tasks.push_back(std::make_unique<Kinds>()), ...);
}

} // namespace

TasksMgr::TasksMgr()
{
    // AddTasks keeps this order, and the lists and hooks follow it.
    AddTasks<TaskRate, TaskFBInvite, TaskUpdateChecker, TaskUpdateBonus, TaskIdleNewPush, TaskNoonNewPush,
        TaskNightNewPush, TaskLanguageSetting, TaskDailyTask, TaskSevenDayCheckIn>(m_basicTasks);
}

void TasksMgr::StartTasks()
{
    const std::optional<std::string> oldVersion = GetIsUpgradeFromVersion();
    if (oldVersion) KelAd::OnAppUpdate();
    // Comes before the upgrade hooks, so that a task accepted just now hears of the upgrade too.
    CheckAndAcceptUserTasks();
    if (oldVersion) {
        for (BaseTask* task : GetAllUserTasks())
            task->OnVersionUpgrade(*oldVersion);
        FinishUpgrade();
    }
    Tell(&BaseTask::OnStart);
    CheckNewDay();
    m_isRunning = true;
}

void TasksMgr::OnApplicationPauseManagerByGame(bool isPaused)
{
    Tell(isPaused ? &BaseTask::OnEnterBackground : &BaseTask::OnEnterForeground);
}

void TasksMgr::OnLevelUp()
{
    CheckAndAcceptUserTasks();
    Tell(&BaseTask::OnLevelUp);
}

Tasks TasksMgr::GetAllBasicTasks() const
{
    Tasks tasks;
    for (const auto& task : m_basicTasks)
        tasks.push_back(task.get());
    return tasks;
}

Tasks TasksMgr::GetAllUserTasks() const
{
    Tasks tasks = GetAllBasicTasks();
    std::erase_if(tasks, [](const BaseTask* task) {
        return !GetTaskIsAccept(task->traits.taskId) || GetTaskIsFinished(task->traits.taskId);
    });
    return tasks;
}

Tasks TasksMgr::GetAllUserBasicTasks() const
{
    Tasks tasks = GetAllUserTasks();
    std::erase_if(tasks, [](const BaseTask* task) { return task->TaskType() != eTaskType::BasicTask; });
    return tasks;
}

BaseTask* TasksMgr::GetTaskById(eTaskID id) const
{
    for (const auto& task : m_basicTasks)
        if (task->traits.taskId == id) return task.get();
    return nullptr;
}

void TasksMgr::SetTaskIsAccept(BaseTask& task)
{
    task.OnAccept();
    TaskSettings::Of(task.traits.taskId).SetBool(kIsAccept, true);
}

bool TasksMgr::GetTaskIsAccept(eTaskID id)
{
    return TaskSettings::Of(id).GetBool(kIsAccept);
}

bool TasksMgr::GetTaskIsFinished(eTaskID id)
{
    return TaskSettings::Of(id).GetInt(kIsFinished) > 0;
}

int TasksMgr::GetTaskFinishedTimes(eTaskID id)
{
    return TaskSettings::Of(id).GetInt(kFinishedTimes);
}

// A repeating task is counted and stays active, so a third finish moves its count from 2 to 3. Any
// other task, or a forced finish, sets the flag that makes GetAllUserTasks drop it. An id without
// a task changes nothing.
void TasksMgr::SetTaskIsFinished(eTaskID id, bool forceFinished) const
{
    const BaseTask* task = GetTaskById(id);
    if (!task) return;
    if (task->traits.isRepeat && !forceFinished)
        TaskSettings::Of(id).SetInt(kFinishedTimes, SaturatingAdd(GetTaskFinishedTimes(id), 1));
    else
        TaskSettings::Of(id).SetBool(kIsFinished, true);
}

int TasksMgr::GetCountDownFireDate(eTaskID id)
{
    return TaskSettings::Of(id).GetInt(kCountDownEndTime);
}

void TasksMgr::SetCountDownFireDate(eTaskID id, int date)
{
    TaskSettings::Of(id).SetInt(kCountDownEndTime, date);
}

void TasksMgr::SetTaskStartCountDown(eTaskID id, int duration)
{
    SetCountDownFireDate(id, SaturatingAdd(TruncateToInt(NimJni::GetServerTime()), duration));
}

// Negative once the date has passed: a date of 1000 at server time 1010 gives -10, or 0 with
// minIsZero. A task with no stored date counts as having the date 0.
float TasksMgr::GetTaskRemainTimes(eTaskID id, bool minIsZero)
{
    const auto remaining = static_cast<float>(GetCountDownFireDate(id) - NimJni::GetServerTime());
    return minIsZero ? std::max(remaining, 0.0f) : remaining;
}

void TasksMgr::OnUpdate()
{
    // The timer starts at 1, so the first running frame ticks at once. Later it adds up frame
    // times and, at 1.02 say, hands the whole 1.02 to m_delatTime and starts again from 0. It does
    // not grow while the manager is stopped.
    if (!m_isRunning || (m_timer += Time::Delta()) < 1) return;
    m_delatTime = std::exchange(m_timer, 0);
    OnUpdateTime();
}

void TasksMgr::OnUpdateTime()
{
    CheckNewDay();
    m_appLaunch.Poll();
    for (BaseTask* task : GetAllUserTasks())
        if (task->traits.isCountDown) task->OnUpdateTime();
}

// The list is made before the first hook runs, so a task that an earlier hook finishes is still
// told in this round.
void TasksMgr::Tell(void (BaseTask::*hook)()) const
{
    for (BaseTask* task : GetAllUserTasks())
        (task->*hook)();
}

void TasksMgr::CheckAndAcceptUserTasks() const
{
    for (const auto& task : m_basicTasks) {
        // A taskMinLevel of 5 is reached with 4 wins.
        const bool isReached = DataManager::totalWinCount.Get() >= task->traits.taskMinLevel - 1;
        if (isReached && !GetTaskIsAccept(task->traits.taskId)) SetTaskIsAccept(*task);
    }
}

void TasksMgr::CheckNewDay() const
{
    const std::string today = Calendar::Today().Text();
    const std::string lastSeen = TaskSettings::Public().GetString(kPreDate);
    if (lastSeen == today) return;
    TaskSettings::Public().SetString(kPreDate, today);
    // With no earlier date stored, today is noted but no new day is announced.
    if (!lastSeen.empty()) Tell(&BaseTask::OnNewDay);
}

} // namespace Palwick
