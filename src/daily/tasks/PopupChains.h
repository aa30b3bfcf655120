#pragma once

#include "daily/tasks/BaseTask.h"

#include <set>

namespace Palwick {

using Tasks = std::vector<BaseTask*>;

/// Offers every task its turn at a pop-up, one after the other. Starting it again supersedes a run that is waiting.
class BackToHomeChain : public Object {
public:
    void Start(Tasks tasks, Action finished);
    const Tasks& SortedTasks() const { return m_sortedUserTasks; }

private:
    void Step(int run);

    Tasks m_sortedUserTasks;
    size_t m_taskProcessStep = 0;
    int m_run = 0;
    Action m_finished;
};

/// The pop-ups of a launch: by priority, and at most one of each group.
class AppLaunchChain : public Object {
public:
    void Start(Tasks tasks);
    /// Gives another chance to tasks that were still loading.
    void Poll();
    /// Only the tasks that insist stay pending.
    void Stop();
    /// Shows all that are pending, whatever their groups.
    void ShowRemaining(Action finished);

private:
    void Step();
    void StepRemaining();

    Tasks m_sortedAppLaunchTasks;
    std::set<eTaskAppLaunchGroup> m_shownGroups;
    bool m_willShow = false;
    bool m_isShowing = false;
    Action m_remainingFinished;
};

} // namespace Palwick
