/*
 * Carries actions to the main thread and owns the workers' threads. `Run` adds to a list under the
 * lock; `OnUpdate` swaps that list out, runs it and drops finished jobs. The job list has no lock.
 */
#include "framework/workers/WorkerDispatcher.h"

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "framework/workers/Worker.h"

namespace Palwick {

WorkerDispatcher::~WorkerDispatcher()
{
    // All are asked to stop before the first join, so they wind down together.
    for (Job& job : m_jobs)
        job.worker->Stop();
    m_jobs.clear();
}

void WorkerDispatcher::Init()
{
    const std::scoped_lock lock(m_lock);
    m_waitingActions.clear();
}

void WorkerDispatcher::Run(Action action)
{
    const std::scoped_lock lock(m_lock);
    m_waitingActions.push_back(std::move(action));
}

void WorkerDispatcher::Launch(std::shared_ptr<Worker> worker, std::function<void()> body)
{
    Job& job = m_jobs.emplace_back();
    job.worker = std::move(worker);
    // The thread may keep a reference to its job because a list never moves its elements.
    job.thread = std::jthread([&job, body = std::move(body), busy = BackgroundWork()] {
        body();
        job.isOver = true;
    });
}

void WorkerDispatcher::OnUpdate()
{
    // A frame never waits for a worker: the actions will still be there next time.
    std::vector<Action> batch;
    if (const std::unique_lock lock(m_lock, std::try_to_lock); lock) batch.swap(m_waitingActions);
    // Run without the lock, since an action may itself call `Run`.
    for (const Action& action : batch)
        Guarded(action);
    m_jobs.remove_if([](const Job& job) { return job.isOver.load(); });
}

} // namespace Palwick
