#pragma once

#include "framework/Prelude.h"

namespace Engine {
struct LogEntry;
}

namespace Zeltor {

/// Watches the log for exceptions. A storage error becomes `OnIOExceptionEvent`, so that the player can be told; any
/// other is reported to the statistics service, and the game then ends in order. Remote settings tune all of it.
class CrashReporter : public Component {
public:
    static constexpr int kCrashReportId = 1000;
    static constexpr int kCrashLines = 9;
    static constexpr float kExitDelay = 0.8f;

    /// A file could not be written or read.
    static Event<>& OnIOExceptionEvent();

    void QuitApp();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;

    void OnLogEntry(const LogEntry& entry);
    void HandleException(const LogEntry& entry);
    Routine QuitAfter(float seconds);

    /// The last report.
    std::string m_logString;
    std::string m_stackTrace;
    bool m_isHandling = false;
};

} // namespace Zeltor
