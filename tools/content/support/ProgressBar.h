#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace ContentTool {

/// Shows how far a long job has come: a bar on a terminal, an occasional line in a log, and nothing at all for a job
/// that is over in a moment. Any thread may advance it.
class ProgressBar {
public:
    ProgressBar(std::string_view title, size_t total);

    void Advance();

private:
    using Clock = std::chrono::steady_clock;

    void Draw() const;

    std::mutex m_mutex;
    std::string m_title;
    size_t m_total;
    size_t m_done = 0;
    bool m_onTerminal;
    bool m_shown = false;
    Clock::time_point m_lastDrawn = Clock::now();
};

} // namespace ContentTool
