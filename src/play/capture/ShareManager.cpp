/*
 * Writes an image to a file in the data folder and gives its path to the album or the share sheet.
 * With the permission held, SaveToAlbum does so at once. Otherwise it parks the texture and
 * callback in members, and OnPermissionsResult calls it again after a grant. A failed write yields
 * no path, and nothing is then handed on.
 */
#include "play/capture/ShareManager.h"

#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/diagnostics/Log.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelVeskShare.h"
#include "play/capture/StoragePermission.h"
#include "ui/popups/StorageFullNotice.h"

namespace Palwick {

namespace {

constexpr const char* kImageFile = "images/share_image.png";

Rect MiddleOfScreen()
{
    const auto [width, height] = Device::S().ScreenSize();
    // Half the screen each way, centred: 1080 by 1920 gives the corners (270, 480) and (810,
    // 1440).
    const Vec2 corner{width / 2 - width / 4, height / 2 - height / 4};
    return Rect::Between(corner, corner + Vec2(width / 2, height / 2));
}

} // namespace

void ShareManager::OnStart()
{
    CrashReporter::OnIOExceptionEvent().Add(this, &ShareManager::ShowInsufficientStorage);
}

void ShareManager::SaveToAlbum(std::unique_ptr<Texture> texture, Delegate<void(bool)> callback)
{
    if (StoragePermission::IsHeld()) {
        const std::optional<std::string> path = SaveImageForSharing(*texture);
        if (path) KelVeskShare::ShareViaAlbum(*path);
        callback(path.has_value());
    } else {
        // There is room for one waiting request; a later one takes its place.
        m_currImageTexture = std::move(texture);
        m_saveToAlbumCallback = std::move(callback);
        StoragePermission::Request({this, &ShareManager::OnPermissionsResult});
    }
}

void ShareManager::OnPermissionsResult(const KelPermissions::Statuses& statuses)
{
    // This listener must equal the one given to Request, as TakeAnswer removes it by that value.
    if (StoragePermission::TakeAnswer(statuses, {this, &ShareManager::OnPermissionsResult}))
        SaveToAlbum(std::move(m_currImageTexture), m_saveToAlbumCallback);
}

void ShareManager::ShareToOther(const Texture& texture)
{
    const std::optional<std::string> path = SaveImageForSharing(texture);
    if (!path) return;
    // Set only once the file exists, so a failed write does not announce a pause that never comes.
    NimJni::SetIsPausedByApp(true);
    KelVeskShare::ShareViaOS("Share Picture", "", *path, MiddleOfScreen());
}

std::optional<std::string> ShareManager::SaveImageForSharing(const Texture& texture)
{
    const std::string path = Files::DataPath(kImageFile);
    try {
        Files::Write(path, texture.Pixels().EncodePng());
        // Every image reuses this path, so the file holds the latest one only.
        return path;
    } catch (const StorageError& error) {
        Log::w("The image could not be saved: {}", error.what());
        StorageFullNotice::S().Answer();
        return std::nullopt;
    }
}

void ShareManager::ShowInsufficientStorage()
{
    StorageFullNotice::S().Show();
}

} // namespace Palwick
