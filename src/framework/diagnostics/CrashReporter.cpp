/*
 * Listens to the log stream while enabled and decides what an exception leads to. `OnLogEntry`
 * drops other entries, repeats of the last report and whatever is logged during handling.
 * `HandleException` then applies the remote prefix lists: an ignored exception ends there, raising
 * the storage event if it is of a storage kind, and any other starts the delayed quit and is
 * normally reported.
 */
#include "framework/diagnostics/CrashReporter.h"

#include "engine/core/Application.h"
#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "framework/config/RynAppConfig.h"
#include "framework/diagnostics/DebugLogger.h"
#include "framework/util/Utils.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelSta.h"

namespace Zeltor {

namespace {

constexpr std::string_view kJsonReaderPrefix = "Engine::Json";

// Held by a service rather than by the reporter, so listeners can subscribe without having a
// reporter at hand.
struct StorageFailure : Service<StorageFailure> {
    Event<> event;
};

// Joined with commas, the form in which the remote lists are written, so that it can stand in for
// one.
std::string StorageKinds()
{
    return fmt::format("{},{},{},{}", StorageError::kInputOutput, StorageError::kDirectoryNotFound,
        StorageError::kFileNotFound, StorageError::kAccessDenied);
}

// Empty items must be left out, since every text starts with "". An empty list therefore matches
// nothing.
bool StartsWithAny(std::string_view text, std::string_view prefixes)
{
    return std::ranges::any_of(
        SplitNonEmpty(prefixes, ','), [text](const std::string& prefix) { return text.starts_with(prefix); });
}

// A remote list replaces the fallback and does not add to it.
bool IsListed(std::string_view text, std::string_view setting, std::string_view fallback)
{
    return StartsWithAny(text, RynAppConfig::GetGameFunctionSettingString(setting, fallback));
}

/// All of them when `count` is 0 or less.
std::string FirstLines(std::string_view text, int count)
{
    std::vector<std::string> lines = Split(text, '\n');
    // Only a longer text is resized, because `resize` would pad a shorter one with empty lines.
    if (count > 0 && std::ssize(lines) > count) lines.resize(count);
    return Utils::ListToString(lines, "\n");
}

Json Describe(const std::string& message, std::string_view traceName, std::string trace)
{
    Json description;
    if (!message.empty()) description.Set("msg", message);
    description.Set(traceName, std::move(trace));
    return description;
}

void SendTestLog(const LogEntry& entry)
{
    DebugLogger::DumpStack();
    Json log = Json::MakeObject({{"folder", "crash"}});
    if (KelSta::IsStarted()) log.Set("appId", KelSta::GetAppId());
    log.Set("data", Describe(entry.message, "stackTrace", entry.stackTrace));
    KelSta::LogTestData(log.Text());
}

void SendReport(const LogEntry& entry)
{
    const int lines = RynAppConfig::GetInt("CrashLines", CrashReporter::kCrashLines);
    const Json report = Describe(entry.message, "trace", FirstLines(entry.stackTrace, lines));
    KelSta::OnEvent(RynAppConfig::GetInt("CrashId", CrashReporter::kCrashReportId), -1, report.Text());
}

} // namespace

Event<>& CrashReporter::OnIOExceptionEvent()
{
    return StorageFailure::S().event;
}

void CrashReporter::QuitApp()
{
    // Disabling comes first, so that exceptions logged while the game shuts down are no longer
    // handled.
    SetEnabled(false);
    App().Quit();
}

void CrashReporter::OnEnable()
{
    LogStream::S().written.Add(this, &CrashReporter::OnLogEntry);
}

void CrashReporter::OnDisable()
{
    LogStream::S().written.Remove({this, &CrashReporter::OnLogEntry});
}

void CrashReporter::OnQuit()
{
    SetEnabled(false);
}

void CrashReporter::OnLogEntry(const LogEntry& entry)
{
    if (entry.kind != LogKind::Exception || entry.stackTrace.empty()) return;
    // An exception that recurs, for example in each frame, is reported once until a different one
    // is reported.
    if (entry.message == m_logString && entry.stackTrace == m_stackTrace) return;

    // What goes wrong in here is logged, but must not come round again.
    if (std::exchange(m_isHandling, true)) return;
    Guarded([&] { HandleException(entry); });
    m_isHandling = false;
}

void CrashReporter::HandleException(const LogEntry& entry)
{
    // Comes before the switch and the lists, so test logs include exceptions that are ignored
    // below.
    if (NimJni::IsTestOn("DebuggerLog")) SendTestLog(entry);
    if (!RynAppConfig::GetGameFunctionSettingBool("CrashReportOn", true)) return;

    if (IsListed(entry.message, "CrashExceptionIgnores", StorageKinds())) {
        // The list may name other exceptions too, so the event needs its own test. If a remote
        // list omits the storage kinds, storage errors are treated like other crashes.
        if (StartsWithAny(entry.message, StorageKinds())) OnIOExceptionEvent()();
        return;
    }
    if (IsListed(entry.stackTrace, "CrashIgnores", kJsonReaderPrefix)) return;

    // Started before the discards are checked: a discarded exception still ends the game, but
    // without a report.
    StartRoutine(QuitAfter(RynAppConfig::GetGameFunctionSettingFloat("CrashDelay", kExitDelay)));
    if (IsListed(entry.stackTrace, "CrashDiscards", "")) return;
    m_logString = entry.message;
    m_stackTrace = entry.stackTrace;
    SendReport(entry);
}

Routine CrashReporter::QuitAfter(float seconds)
{
    co_await Seconds(seconds);
    QuitApp();
}

} // namespace Zeltor
