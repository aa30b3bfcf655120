#pragma once

#include "framework/singletons/TOrvSingleton.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace Palwick {

class Worker;

/// The way from any thread back to the main one. It also owns the workers' threads, so that none outlives the run.
class WorkerDispatcher : public TOrvSingleton<WorkerDispatcher> {
public:
    static constexpr std::string_view kObjectPath = "[Game]/WorkerDispatcher";

    ~WorkerDispatcher() override;

    /// Forgets the actions that are waiting.
    void Init();
    /// Queues an action for a coming frame. Any thread may call this, but only the main one may call `S()`.
    void Run(Action action);

private:
    friend class Worker;

    struct Job {
        std::shared_ptr<Worker> worker;
        std::atomic<bool> isOver = false;
        /// Last, so that it is joined before the rest goes.
        std::jthread thread;
    };

    void Launch(std::shared_ptr<Worker> worker, std::function<void()> body);
    void OnUpdate() override;

    std::mutex m_lock;
    std::vector<Action> m_waitingActions;
    std::list<Job> m_jobs;
};

} // namespace Palwick
