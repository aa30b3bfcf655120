#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"
#include "desktop/system/Launcher.h"

namespace Desktop {

/// Local notifications that wait for their time, by id. They can only be shown while the game runs.
class Notifications : public Object {
public:
    Notifications(MethodTable& methods, Replies& replies, Launcher& launcher);

    void Poll();

private:
    struct Pending {
        std::string title;
        std::string body;
        /// Unix seconds.
        double due = 0;
    };

    Launcher& m_launcher;
    std::map<int64_t, Pending> m_pending;
};

} // namespace Desktop
