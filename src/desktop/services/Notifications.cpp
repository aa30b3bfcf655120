/*
 * Keeps the game's notifications in memory by id and hands them to the launcher when they are due.
 * Poll has to be called regularly, as nothing else shows them.
 */
#include "desktop/services/Notifications.h"

#include "engine/core/Calendar.h"

#include <algorithm>

namespace Desktop {

using Classes::kBridge;

Notifications::Notifications(MethodTable& methods, Replies& replies, Launcher& launcher) : m_launcher(launcher)
{
    methods.Add(kBridge, "doNotificationAuthorization", [&replies] { replies.PauseAndResume(); });
    methods.Add(kBridge, "setNotificationNew", [this](const Arguments& arguments) {
        // The arguments are body, title, delay in seconds and id. A delay of 30 at time 1000 is
        // due at 1030; an id already pending is replaced.
        m_pending[arguments.Integer(3)] = {
            .title = arguments.Text(1), .body = arguments.Text(0), .due = Calendar::UnixNow() + arguments.Number(2)};
    });
    methods.Add(kBridge, "cancelNotificationNew",
        [this](const Arguments& arguments) { m_pending.erase(arguments.Integer(0)); });
}

void Notifications::Poll()
{
    if (m_pending.empty()) return;
    const double now = Calendar::UnixNow();
    // One notification for each call. The map is ordered by id, so of several that are due the
    // lowest id goes first, not the earliest.
    const auto entry = std::ranges::find_if(m_pending, [now](const auto& each) { return each.second.due <= now; });
    if (entry == m_pending.end()) return;
    m_launcher.Notify(entry->second.title, entry->second.body);
    m_pending.erase(entry);
}

} // namespace Desktop
