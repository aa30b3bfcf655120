/*
 * Threads draw indices from one shared counter until it reaches the count, so a slow item holds up
 * only the thread that took it.
 */
#include "support/Parallel.h"

#include "support/ProgressBar.h"
#include "support/Refusal.h"

#include <atomic>
#include <thread>
#include <vector>

namespace ContentTool {

void RunInParallel(std::string_view title, size_t count, int jobs, const std::function<void(size_t)>& work)
{
    ProgressBar progress(title, count);
    // One slot for each index: no two threads write the same one, so no lock is needed.
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& failure) {
                failures[index] = failure.what();
            }
            progress.Advance();
        }
    };

    std::vector<std::jthread> threads;
    for (int job = 1; job < jobs; ++job)
        threads.emplace_back(takeWork);
    takeWork();
    // Joins the threads, so that every failure is in before the list is read.
    threads.clear();

    std::erase(failures, "");
    if (!failures.empty()) throw Refusal("{}", fmt::join(failures, "\n"));
}

} // namespace ContentTool
