#pragma once

#include "daily/tasks/PopupChains.h"
#include "framework/singletons/TOrvSingleton.h"

namespace Palwick {

/// Owns the tasks, tells the active ones of each moment in the game's life, and runs their chains of pop-ups.
class TasksMgr : public TOrvSingleton<TasksMgr> {
public:
    TasksMgr();

    /// On every entry into the game scene.
    void StartTasks();
    void OnStop() { m_isRunning = false; }
    void OnApplicationPauseManagerByGame(bool isPaused);
    /// After each finished picture.
    void OnLevelUp();
    void OnRefreshPush() { Tell(&BaseTask::OnRefreshPush); }
    void DoBackToHomeInit() { Tell(&BaseTask::DoBackToHomeInit); }

    void ShowBackToHomeNotification(Action finished) { m_backToHome.Start(GetAllUserTasks(), std::move(finished)); }
    void ShowAppLaunchNotification() { m_appLaunch.Start(GetAllUserTasks()); }
    void StopShowAppLaunchNotification() { m_appLaunch.Stop(); }
    void ShowRemainingAppLaunchNotifications(Action finished) { m_appLaunch.ShowRemaining(std::move(finished)); }

    Tasks GetAllBasicTasks() const;
    /// Those that have been accepted and are not finished. The stored flags are read each time, so it is never stale.
    Tasks GetAllUserTasks() const;
    Tasks GetAllUserBasicTasks() const;
    /// In the order of the last homecoming.
    const Tasks& GetSortedUserTasks() const { return m_backToHome.SortedTasks(); }
    /// Null when there is none, active or not.
    BaseTask* GetTaskById(eTaskID id) const;

    template <class T>
    T* GetTaskByType() const
    {
        for (const auto& task : m_basicTasks)
            if (auto* match = dynamic_cast<T*>(task.get())) return match;
        return nullptr;
    }

    static void SetTaskIsAccept(BaseTask& task);
    static bool GetTaskIsAccept(eTaskID id);
    static bool GetTaskIsFinished(eTaskID id);
    static int GetTaskFinishedTimes(eTaskID id);
    void SetTaskIsFinished(eTaskID id, bool forceFinished) const;

    // Countdowns, in the server's Unix seconds.
    static int GetCountDownFireDate(eTaskID id);
    static void SetCountDownFireDate(eTaskID id, int date);
    static void SetTaskStartCountDown(eTaskID id, int duration);
    static float GetTaskRemainTimes(eTaskID id, bool minIsZero);

    /// The length of the last tick.
    float GetDeltaTime() const { return m_delatTime; }

private:
    void OnUpdate() override;
    void OnQuit() override { Tell(&BaseTask::OnApplicationQuit); }

    void Tell(void (BaseTask::*hook)()) const;
    void CheckAndAcceptUserTasks() const;
    void OnUpdateTime();
    void CheckNewDay() const;

    std::vector<std::unique_ptr<BasicTask>> m_basicTasks;
    BackToHomeChain m_backToHome;
    AppLaunchChain m_appLaunch;
    float m_timer = 1;
    float m_delatTime = 0;
    bool m_isRunning = false;
};

/// The base of a task that others call: `TaskLanguageSetting::S()`.
template <class T>
class BasicTaskCreator : public BasicTask {
public:
    using BasicTask::BasicTask;

    /// Null for a task that the manager does not have.
    static T* Find() { return TasksMgr::S().GetTaskByType<T>(); }
    static T& S() { return *Ref<T>(Find()); }
};

} // namespace Palwick
