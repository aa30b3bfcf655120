#pragma once

#include "desktop/plugin/CallLog.h"
#include "engine/core/Object.h"

#include <functional>
#include <list>

namespace Desktop {

/// Asks the desktop's own programs to open something or to show a notification: always by an argument vector, and never
/// waiting for them. Each request goes to the call log, and in a run that keeps off the desktop no further.
class Launcher : public Engine::Object {
public:
    /// Called once, with whether it worked.
    using Outcome = std::function<void(bool)>;

    Launcher(bool touchesDesktop, CallLog& callLog);
    ~Launcher() override;

    /// Web and mail addresses only. False when it is known at once to have failed.
    bool OpenLink(const std::string& address, const Outcome& outcome = {});
    bool OpenFile(const std::string& path, const Outcome& outcome = {});
    void Notify(const std::string& title, const std::string& body);

    void Poll();

private:
    struct Launch;

    bool Start(const std::vector<std::string>& command, const Outcome& outcome);

    bool m_touchesDesktop;
    CallLog& m_callLog;
    std::list<Launch> m_launches;
};

} // namespace Desktop
