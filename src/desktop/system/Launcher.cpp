/*
 * Opens links and files and shows notifications by starting the desktop's own commands. Each
 * request is written to the call log first, even if it is then refused. Start either reports an
 * outcome at once or keeps the process in a list, and Poll, which has to be called regularly,
 * reports it later. Callers must therefore expect the outcome inside their own call as well as
 * after it.
 */
#include "desktop/system/Launcher.h"

#include "engine/core/ChildProcess.h"
#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <filesystem>

namespace Desktop {

using namespace Engine;

namespace {

/// On some desktops `xdg-open` stays for as long as the viewer does. One that has not failed by now has worked.
constexpr double kPatience = 2;

/// `xdg-open` would also take a path or an option, and run whatever is registered for any other scheme.
bool IsWebOrMail(const std::string& address)
{
    const std::string lower = ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

bool Report(const Launcher::Outcome& outcome, bool hasWorked)
{
    // The outcome is optional; Notify passes none.
    if (outcome) outcome(hasWorked);
    return hasWorked;
}

} // namespace

struct Launcher::Launch {
    ChildProcess process;
    Outcome outcome;
    double startedAt;
};

Launcher::Launcher(bool touchesDesktop, CallLog& callLog) : m_touchesDesktop(touchesDesktop), m_callLog(callLog) {}

// Defined here because destroying the list needs the complete Launch.
Launcher::~Launcher() = default;

bool Launcher::OpenLink(const std::string& address, const Outcome& outcome)
{
    m_callLog.Write(CallLog::kDesktop, "openLink", {address});
    return IsWebOrMail(address) ? Start({"xdg-open", address}, outcome) : Report(outcome, false);
}

bool Launcher::OpenFile(const std::string& path, const Outcome& outcome)
{
    m_callLog.Write(CallLog::kDesktop, "openFile", {path});
    // An absolute path starts with a slash, so a file name that begins with a hyphen cannot be
    // read as an option.
    return Files::Exists(path) ? Start({"xdg-open", std::filesystem::absolute(path)}, outcome) : Report(outcome, false);
}

void Launcher::Notify(const std::string& title, const std::string& body)
{
    m_callLog.Write(CallLog::kDesktop, "notify", {title, body});
    // The "--" ends the options, so a title that begins with a hyphen stays a title.
    Start({"notify-send", "--app-name=Pellamor", "--", title.empty() ? "Pellamor" : title, body}, {});
}

bool Launcher::Start(const std::vector<std::string>& command, const Outcome& outcome)
{
    // Away from the real desktop nothing is started, and the request counts as a success.
    if (!m_touchesDesktop) return Report(outcome, true);

    std::string reason;
    std::optional<ChildProcess> process = ChildProcess::Start(command, ChildProcess::Streams::None, &reason);
    if (!process) {
        LogStream::S().Write(LogKind::Warning, fmt::format("Cannot start {}: {}", command.front(), reason));
        return Report(outcome, false);
    }
    m_launches.push_back({std::move(*process), outcome, Time::Real()});
    return true;
}

void Launcher::Poll()
{
    for (auto launch = m_launches.begin(); launch != m_launches.end();) {
        const std::optional<int> status = launch->process.Poll();
        // Exit code 3 after half a second reports false; a process still running after 2 seconds
        // reports true. The exchange empties the outcome, so it is reported once even though the
        // entry is polled again.
        if (status || Time::Real() - launch->startedAt >= kPatience)
            Report(std::exchange(launch->outcome, {}), status.value_or(0) == 0);
        // A process that outlasts the wait stays in the list until it exits.
        launch = status ? m_launches.erase(launch) : std::next(launch);
    }
}

} // namespace Desktop
