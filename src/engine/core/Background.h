#pragma once

#include <functional>
#include <future>
#include <memory>

namespace Engine {

/// Hands a task to the run's few helper threads. A quit waits for the tasks that are left.
void PostToBackground(std::function<void()> task);

/// Gives the pages that the heap holds free back to the system, on a helper thread, once the tasks before it are done.
/// The heap keeps what a frame frees for the next, so this is for after a large change, such as a picture opening.
void GiveMemoryBack();

/// Works a value out on a helper thread, so `task` must own all that it uses. Dropping the future never waits.
template <class Task>
auto RunInBackground(Task task)
{
    const auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
    auto result = packaged->get_future();
    PostToBackground([packaged] { (*packaged)(); });
    return result;
}

template <class T>
bool IsReady(const std::future<T>& result)
{
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine
