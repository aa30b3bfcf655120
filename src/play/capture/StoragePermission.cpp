/*
 * Asks for the one permission that saving to the album needs. Request either points the player to
 * the settings or registers the listener and asks the system. That listener passes what it hears
 * to TakeAnswer, which picks out the answer about this permission.
 */
#include "play/capture/StoragePermission.h"

#include "engine/text/Localization.h"
#include "platform/bridge/NimJni.h"
#include "play/capture/ShareManager.h"
#include "ui/popups/UIManager.h"

namespace Palwick::StoragePermission {

namespace {

constexpr const char* kName = ShareManager::PHOTO_PERMISSION_STR_ANDROID;

void OpenSystemSettings(bool /*cancelled*/, const Args& /*outData*/)
{
    NimJni::SetIsPausedByApp(true);
    KelPermissions::OpenSetting("");
}

} // namespace

bool IsHeld()
{
    return KelPermissions::HasPermission(kName);
}

void Request(const Listener& listener)
{
    if (!KelPermissions::ShouldRequestPermission(kName)) {
        UIManager::S().ShowMessage("", Term("SettingPhotos"), OpenSystemSettings);
        return;
    }
    // The listener and the pause mark are in place before the system is asked, so that both
    // precede its answer.
    KelPermissions::S().eventResult.AddOnce(listener);
    NimJni::SetIsPausedByApp(true);
    KelPermissions::RequestPermissions(kName);
}

bool TakeAnswer(const KelPermissions::Statuses& statuses, const Listener& listener)
{
    const auto status = statuses.find(kName);
    if (status == statuses.end()) return false;
    KelPermissions::S().eventResult.Remove(listener);
    // A refusal gives false like an unrelated answer, but by now the listener is gone.
    return status->second == KelPermissions::kGranted;
}

} // namespace Palwick::StoragePermission
