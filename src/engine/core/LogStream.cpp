/*
 * Builds log entries, echoes them to standard error from the echo level upwards, and then passes
 * each one to the listeners.
 */
#include "engine/core/LogStream.h"

#include "engine/core/ThrowTrace.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <cstdio>

namespace Engine {

namespace {

void Echo(const LogEntry& entry)
{
    // Indexed by LogKind, so the labels must keep the order of the enum.
    constexpr std::array kLabels = {"info", "warning", "error", "exception"};
    std::string text = fmt::format("{}: {}\n", kLabels[static_cast<size_t>(entry.kind)], entry.message);
    if (!entry.stackTrace.empty()) text += entry.stackTrace + '\n';
    std::fputs(text.c_str(), stderr);
}

void Publish(const LogEntry& entry, LogKind echoLevel, const Event<const LogEntry&>& listeners)
{
    // Compares by enum order: at Warning (1), an Error (2) is echoed and an Info (0) is not.
    if (entry.kind >= echoLevel) Echo(entry);
    // The catch sits inside the loop, so a listener that fails does not keep the entry from the
    // others.
    listeners.ForEach([&](const auto& listener) {
        try {
            listener(entry);
        } catch (const std::exception& failure) {
            // Logging this would call the same listener again.
            Echo({LogKind::Error, fmt::format("a log listener failed: {}", failure.what())});
        }
    });
}

} // namespace

void LogStream::Write(LogKind kind, std::string message)
{
    const std::string trace = kind == LogKind::Exception ? StackTrace::Capture(1).Text() : "";
    Publish({kind, std::move(message), trace}, m_echoLevel, written);
}

void LogStream::WriteException(const std::exception& exception)
{
    const std::string kind = dynamic_cast<const Error*>(&exception) ? "" : TypeName(typeid(exception)) + ": ";
    Publish({LogKind::Exception, kind + exception.what(), TraceOf(exception).Text()}, m_echoLevel, written);
}

} // namespace Engine
