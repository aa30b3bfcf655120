/*
 * Runs tasks on one to three helper threads, taking them in the order posted. `Post` queues a task
 * and wakes one thread; each thread loops on `Take`, runs what it gets and sleeps while the queue
 * is empty.
 */
#include "engine/core/Background.h"

#include "engine/core/Application.h"

#include <malloc.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {

class ThreadPool : public Service<ThreadPool> {
public:
    ThreadPool()
    {
        // Half the processors: 4 give 2 threads, 16 are cut to 3, and an unknown count, 0, is
        // raised to 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this](const std::stop_token& stop) {
                while (const std::optional<Task> task = Take(stop))
                    task->run();
            });
    }

    void Post(std::function<void()> task)
    {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back({{}, std::move(task)});
        m_posted.notify_one();
    }

private:
    struct Task {
        BackgroundWork work;
        std::function<void()> run;
    };

    std::optional<Task> Take(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        // A stop ends the wait, but this gives up only when the queue is empty, so the remaining
        // tasks still run.
        if (!m_posted.wait(lock, stop, [this] { return !m_tasks.empty(); })) return std::nullopt;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        return task;
    }

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<Task> m_tasks;
    /// Last, so that they have ended before the rest goes.
    std::vector<std::jthread> m_threads;
};

} // namespace

void PostToBackground(std::function<void()> task)
{
    ThreadPool::S().Post(std::move(task));
}

void GiveMemoryBack()
{
    // Asking again while it waits its turn asks for nothing more.
    static std::atomic<bool> isWaiting = false;
    if (isWaiting.exchange(true)) return;
    PostToBackground([] {
        // Cleared before trimming, so that a request made meanwhile is queued again.
        isWaiting = false;
        malloc_trim(0);
    });
}

} // namespace Engine
