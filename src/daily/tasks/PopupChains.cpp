/*
 * Walks sorted lists of tasks and gives each a turn; the callback handed to a task starts the next
 * step, so a chain waits for one pop-up before trying another. The homecoming chain moves an index
 * and numbers its runs, while the launch chain removes tasks and keeps those still loading for a
 * later poll.
 */
#include "daily/tasks/PopupChains.h"

namespace Palwick {

void BackToHomeChain::Start(Tasks tasks, Action finished)
{
    std::ranges::stable_sort(tasks, {}, [](const BaseTask* task) {
        // Negated so that an ascending sort puts higher priorities first: 5 and 0 become -5 and 0.
        return std::pair(-task->traits.taskBackToMapProgressPriority, task->traits.taskId);
    });
    m_sortedUserTasks = std::move(tasks);
    m_taskProcessStep = 0;
    m_finished = std::move(finished);
    // The new number makes callbacks from an earlier run return without effect.
    Step(++m_run);
}

void BackToHomeChain::Step(int run)
{
    if (run != m_run) return;
    while (m_taskProcessStep < m_sortedUserTasks.size()) {
        // The index moves on before the call, since a task may finish at once and re-enter Step.
        BaseTask& task = *m_sortedUserTasks[m_taskProcessStep++];
        if (task.HasBackToHomeNotificationUI())
            return task.ShowBackToHomeNotificationUI({this, [this, run] { Step(run); }});
    }
    // Emptied before it is called, so the callback may start the chain again.
    std::exchange(m_finished, nullptr)();
}

void AppLaunchChain::Start(Tasks tasks)
{
    std::ranges::stable_sort(
        tasks, std::greater(), [](const BaseTask* task) { return task->traits.taskAppLaunchPriority; });
    m_sortedAppLaunchTasks = std::move(tasks);
    m_shownGroups.clear();
    m_willShow = true;
    Step();
}

void AppLaunchChain::Poll()
{
    if (!m_isShowing) Step();
}

void AppLaunchChain::Stop()
{
    m_willShow = false;
    m_remainingFinished = nullptr;
    std::erase_if(m_sortedAppLaunchTasks, [](const BaseTask* task) { return !task->traits.isAppLaunchForceToShow; });
}

void AppLaunchChain::ShowRemaining(Action finished)
{
    m_remainingFinished = std::move(finished);
    StepRemaining();
}

void AppLaunchChain::Step()
{
    m_isShowing = false;
    if (!m_willShow) return;
    // Walks a copy, because the loop erases from the list.
    for (BaseTask* task : Tasks(m_sortedAppLaunchTasks)) {
        if (task->isAppLaunchNotificationWaitingForLoad) continue;
        // Asked in this order, a task with nothing to show does not use up its group.
        if (task->HasAppLaunchNotificationUI() && m_shownGroups.insert(task->traits.taskAppLaunchGroup).second) {
            m_isShowing = true;
            // The task stays listed; at the next step its group is taken, so it is dropped then.
            return task->ShowAppLaunchNotificationUI({this, &AppLaunchChain::Step});
        }
        std::erase(m_sortedAppLaunchTasks, task);
    }
    m_willShow = !m_sortedAppLaunchTasks.empty();
}

void AppLaunchChain::StepRemaining()
{
    for (BaseTask* task : Tasks(m_sortedAppLaunchTasks)) {
        if (task->isAppLaunchNotificationWaitingForLoad || !task->HasAppLaunchNotificationUI()) continue;
        // Erased first, as no group check would keep the next step from showing it again.
        std::erase(m_sortedAppLaunchTasks, task);
        return task->ShowAppLaunchNotificationUI({this, &AppLaunchChain::StepRemaining});
    }
    std::exchange(m_remainingFinished, nullptr)();
}

} // namespace Palwick
