#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"
#include "desktop/system/Installation.h"
#include "desktop/system/Launcher.h"

namespace Desktop {

/// The application and the device, toasts, the consent question, and the rating and privacy pages. Those two are the
/// settings "addresses.store" and "addresses.privacy"; without them the plugin has words of its own.
class Bridge : public Object {
public:
    Bridge(MethodTable& methods, Replies& replies, Launcher& launcher, Installation& installation);

private:
    bool OpenAddress(std::string_view setting);
    void GotoRateApp();
    void ShowPrivacyPolicy();
    void ShowConsent();

    Replies& m_replies;
    Launcher& m_launcher;
};

} // namespace Desktop
