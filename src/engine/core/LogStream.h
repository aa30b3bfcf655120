#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <exception>
#include <string>

namespace Engine {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string message;
    /// Never empty for an exception; empty otherwise.
    std::string stackTrace;
};

/// The run's log. Entries go to the listeners at once and, from `SetEchoLevel` upwards, to standard error.
/// Main thread only.
class LogStream : public Service<LogStream> {
public:
    void Write(LogKind kind, std::string message);

    /// The message starts with the error's kind. An `Error` brings the trace of its throw; any other gets this call's.
    void WriteException(const std::exception& exception);

    /// `Warning` at first.
    void SetEchoLevel(LogKind lowest) { m_echoLevel = lowest; }

    Event<const LogEntry&> written;

private:
    LogKind m_echoLevel = LogKind::Warning;
};

/// Runs one callback of the frame loop: what it throws is logged, and the frame goes on.
template <class Callable>
void Guarded(Callable&& callable)
{
    try {
        callable();
    } catch (const std::exception& exception) {
        LogStream::S().WriteException(exception);
    }
}

} // namespace Engine
