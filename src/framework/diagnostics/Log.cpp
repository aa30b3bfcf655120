/*
 * Drops messages above the threshold and passes the others to the engine's log stream under the
 * matching kind.
 */
#include "framework/diagnostics/Log.h"

#include "engine/core/LogStream.h"

namespace Zeltor {

void Log::Write(LogLevel level, std::string message)
{
    if (level > kLogLevel) return;
    LogKind kind = LogKind::Info;
    if (level == LogLevel::Warning) kind = LogKind::Warning;
    if (level == LogLevel::Error) kind = LogKind::Error;
    LogStream::S().Write(kind, std::move(message));
}

} // namespace Zeltor
