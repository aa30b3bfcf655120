/*
 * Builds the plugin that answers the game's native calls. The services enter their methods into
 * one shared table, where Call looks each one up after logging it, and later answers go through
 * the shared Replies. Install hands a new plugin to Native, while MakePlugin gives it to the
 * caller.
 */
#include "desktop/Desktop.h"

#include "desktop/ads/Ads.h"
#include "desktop/plugin/CallLog.h"
#include "desktop/services/Bridge.h"
#include "desktop/services/CloudBackup.h"
#include "desktop/services/Measurements.h"
#include "desktop/services/Notifications.h"
#include "desktop/services/RemoteSettings.h"
#include "desktop/services/Sharing.h"
#include "desktop/system/Launcher.h"
#include "engine/core/Application.h"

namespace Desktop {

namespace {

/// The table of methods, and the services that answer them.
class Plugin final : public NativePlugin {
public:
    explicit Plugin(Options options)
        : m_launcher(options.touchesDesktop, m_callLog),
          m_sharing(m_methods, m_replies, m_launcher, Album(options.touchesDesktop))
    {
        AnswerRemoteSettings(m_methods);
        AnswerCloudBackup(m_methods, m_replies);

        // The only part of a frame that goes on while the game is paused.
        App().polling.Add(&m_launcher, &Launcher::Poll);
        App().polling.Add(&m_ads, &Ads::Poll);
        App().polling.Add(&m_notifications, &Notifications::Poll);
        App().polling.Add(&m_replies, &Replies::Deliver);
    }

    Json Call(std::string_view className, std::string_view method, const Json::Array& arguments) override
    {
        // Written before the call is made, so a call that fails is in the log as well.
        m_callLog.Write(className, method, arguments);
        return m_methods.Call(className, method, arguments);
    }

    bool OpenLink(const std::string& address) override { return m_launcher.OpenLink(address); }

private:
    // Members are built in this order, whatever the constructor's list says, and the later ones
    // are handed the earlier ones. The table, the log, the replies, the installation and the
    // launcher must therefore stay above the services that take them.
    MethodTable m_methods;
    CallLog m_callLog;
    Replies m_replies;
    Installation m_installation;
    Launcher m_launcher;
    Sharing m_sharing;
    Bridge m_bridge{m_methods, m_replies, m_launcher, m_installation};
    Measurements m_measurements{m_methods, m_replies, m_installation};
    Notifications m_notifications{m_methods, m_replies, m_launcher};
    Ads m_ads{m_methods, m_replies};
};

} // namespace

void Install(Options options)
{
    Native::S().SetPlugin(MakePlugin(options));
}

std::unique_ptr<NativePlugin> MakePlugin(Options options)
{
    return std::make_unique<Plugin>(options);
}

} // namespace Desktop
