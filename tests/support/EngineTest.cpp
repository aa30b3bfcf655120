/*
 * Runs an Application tick by tick for the tests and gathers its log. Each Launch subscribes to
 * the log anew before OnLaunched, so what that logs is kept as well.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"

#include <thread>

namespace Testing {

using namespace Engine;

void EngineTest::TearDown()
{
    // Comes first so that exceptions logged during the shutdown also fail the test.
    Quit();
    for (const LogEntry& entry : m_exceptions)
        ADD_FAILURE() << "Uncaught: " << entry.message << "\n" << entry.stackTrace;
}

void EngineTest::Launch()
{
    m_app = std::make_unique<Application>(m_options);
    LogStream::S().SetEchoLevel(LogKind::Exception);
    LogStream::S().written.Add(this, [this](const LogEntry& entry) {
        m_log.push_back(entry);
        if (entry.kind == LogKind::Exception) m_exceptions.push_back(entry);
    });
    OnLaunched();
}

void EngineTest::Restart()
{
    Quit();
    Launch();
}

void EngineTest::Tick(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Background work takes real time, so simulated time must not rush ahead of it.
        if (m_app->IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrame));
        m_app->Tick(Time::kFrame);
    }
}

void EngineTest::RunFor(float seconds)
{
    // Rounded to the nearest whole frame; cutting off could lose one to floating point error.
    Tick(static_cast<int>(std::lround(seconds / Time::kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    const double end = Time::Real() + seconds;
    while (!condition()) {
        if (Time::Real() >= end) return false;
        Tick();
    }
    return true;
}

bool EngineTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(m_log, [&](const LogEntry& entry) { return entry.message.find(text) != text.npos; });
}

std::vector<std::string> EngineTest::TakeExceptions()
{
    std::vector<std::string> messages;
    // The exchange empties the list, so exceptions taken here no longer fail the test in TearDown.
    for (const LogEntry& entry : std::exchange(m_exceptions, {}))
        messages.push_back(entry.message);
    return messages;
}

} // namespace Testing
