/*
 * Answers the game's questions about the application and opens the pages and dialogs it asks for.
 * The constructor enters handlers that refer to this object and to the installation, so both have
 * to live as long as calls can come through the table. Pages go through OpenAddress, whose result
 * decides between the configured address and words of the plugin's own. The player's consent goes
 * back to the game through Replies, not as the result of the call.
 */
#include "desktop/services/Bridge.h"

#include "desktop/views/Notice.h"
#include "desktop/views/Toast.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/text/Localization.h"

namespace Desktop {

using namespace Classes;

Bridge::Bridge(MethodTable& methods, Replies& replies, Launcher& launcher, Installation& installation)
    : m_replies(replies), m_launcher(launcher)
{
    methods.AddFact(kBridge, "getAppVersion", PELLAMOR_VERSION);
    methods.AddFact(kBridge, "getAppVersionCode", PELLAMOR_VERSION_CODE);
    methods.AddFact(kBridge, "getAppID", "com.quennic.pellamor.varnu");
    methods.AddFact(kBridge, "getBundleDisplayName", "Pellamor");
    methods.AddFact(kBridge, "getSafeAreaBottom", 0);
    methods.Add(kBridge, "getDeviceId", [&installation] { return installation.Id(); });
    methods.Add(kBridge, "getCountryCode", &Installation::Country);
    methods.Accept(kBridge, {"doInitSdk"});

    methods.Add(kBridge, "toast", [](const Arguments& arguments) { Toast::Show(arguments.Text(0)); });
    methods.Add(kBridge, "gotoRateApp", [this] { GotoRateApp(); });
    methods.Add(kBridge, "showPrivacyPolicy", [this] { ShowPrivacyPolicy(); });
    // Read anew on each call; a setting that is missing or not a boolean counts as false.
    methods.Add(kBridge, "needConsent", [] { return Settings::S().At("ads.consent").AsBool().value_or(false); });
    methods.Add(kBridge, "showConsent", [this] { ShowConsent(); });
    methods.Add(kTracking, "exitApp", [] { App().Quit(); });
}

// False if the setting is empty or the launcher cannot start the address, so that the caller can
// fall back. True means that the launch has begun, not that a page is showing.
bool Bridge::OpenAddress(std::string_view setting)
{
    const std::string address = Settings::S().TextOr(setting, "");
    return !address.empty() && m_launcher.OpenLink(address);
}

void Bridge::GotoRateApp()
{
    if (!OpenAddress("addresses.store")) Toast::Show(Term("DesktopRateThanks"));
}

void Bridge::ShowPrivacyPolicy()
{
    if (OpenAddress("addresses.privacy")) return;
    ShowNotice("PrivacyPage", Term("DesktopPrivacyTitle"), Term("DesktopPrivacyWords"),
        {{"ButtonClose", Term("DesktopClose"), {}}});
}

void Bridge::ShowConsent()
{
    const auto answer = [this](const char* result) {
        // The result is kept as a bare pointer, which holds because both callers pass string
        // literals.
        return Action(this, [this, result] { m_replies.Send("onConsentDismissWithResult", result); });
    };
    ShowNotice("ConsentDialog", Term("DesktopConsentTitle"), Term("DesktopConsentWords"),
        {{"ButtonAgree", Term("DesktopAgree"), answer("1")}, {"ButtonDecline", Term("No, thanks"), answer("0")}});
}

} // namespace Desktop
