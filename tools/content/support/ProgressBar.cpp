/*
 * Counts steps under a lock and draws when an interval has passed since the last drawing, or at
 * the final step.
 */
#include "support/ProgressBar.h"

#include <fmt/format.h>
#include <unistd.h>

namespace ContentTool {

namespace {

constexpr size_t kBarWidth = 40;
constexpr std::chrono::milliseconds kTerminalInterval{250};
constexpr std::chrono::milliseconds kLogInterval{10'000};

} // namespace

ProgressBar::ProgressBar(std::string_view title, size_t total)
    : m_title(title), m_total(total), m_onTerminal(isatty(STDERR_FILENO) != 0)
{}

void ProgressBar::Advance()
{
    const std::scoped_lock lock(m_mutex);
    ++m_done;
    const bool due = Clock::now() - m_lastDrawn >= (m_onTerminal ? kTerminalInterval : kLogInterval);
    // The final step ignores the interval, but only to finish a bar that has already been shown.
    if (m_done == m_total ? !m_shown : !due) return;
    m_shown = true;
    m_lastDrawn = Clock::now();
    Draw();
}

void ProgressBar::Draw() const
{
    // Multiplying first keeps the fraction: 3 of 8 gives 120 / 8 = 15 marks, where 3 / 8 would
    // give 0.
    const std::string bar(kBarWidth * m_done / m_total, '#');
    const char end = m_onTerminal && m_done < m_total ? '\r' : '\n';
    fmt::print(stderr, "{} [{:<{}}] {}/{}{}", m_title, bar, kBarWidth, m_done, m_total, end);
}

} // namespace ContentTool
