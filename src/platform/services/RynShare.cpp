/*
 * Sends the player to the system's share sheet with an invitation, or to a mail for support that
 * is already filled in. The share's outcome comes back through KelVeskShare's event to
 * OnOSShareDidFinished, which passes it on as eventMessengerShare. The mail reports nothing back.
 */
#include "platform/services/RynShare.h"

#include "daily/tasks/TaskSettings.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/native/Native.h"
#include "engine/text/Localization.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelVeskShare.h"

using namespace Zeltor;

namespace {

/// The id under which support can find the player's last upload.
std::string BackupDeviceId()
{
    return Palwick::TaskSettings::Of(eTaskID::TaskBackup).GetString("CachedDeviceId");
}

} // namespace

void RynShare::Share2Messenger(Rect sourceRect)
{
    const std::string link = Settings::S().TextOr("addresses.download", "https://download.pellamor.example/");
    // The listener goes in before the sheet opens, so that no answer can come too early for it.
    KelVeskShare::S().eventShareResult.AddOnce(&OnOSShareDidFinished);
    KelVeskShare::ShareViaOS(Term("ShareMessageContent"), link, "", sourceRect);
}

void RynShare::OnOSShareDidFinished(bool succeed)
{
    KelVeskShare::S().eventShareResult.Remove(&OnOSShareDidFinished);
    S().eventMessengerShare(succeed);
}

void RynShare::Feedback2Mail()
{
    const std::string support = Settings::S().TextOr("addresses.support", "support@pellamor.example");
    const std::string subject = Term("Email Title", NimJni::GetBundleDisplayName(), NimJni::GetAppVersion());
    const std::string body = fmt::format("{}\n\n{}\n {} {} com.quennic.pellamor.varnu", Term("Email Body"),
        BackupDeviceId(), Device::S().model, Device::S().operatingSystem);
    // Subject and body are encoded because a raw "&" in either would end the field and start
    // another.
    Native::S().OpenLink(
        fmt::format("mailto:{}?subject={}&body={}", support, PercentEncode(subject), PercentEncode(body)));
}
