#include "play/capture/ShareManager.h"

#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "engine/text/Localization.h"
#include "framework/diagnostics/CrashReporter.h"
#include "framework/diagnostics/Log.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelPermissions.h"
#include "platform/services/KelVeskShare.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr const char* kImageFile = "images/share_image.png";

Rect MiddleOfScreen()
{
    const auto [width, height] = Device::S().ScreenSize();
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
    if (KelPermissions::HasPermission(PHOTO_PERMISSION_STR_ANDROID)) {
        const std::optional<std::string> path = SaveImageForSharing(*texture);
        if (path) KelVeskShare::ShareViaAlbum(*path);
        callback(path.has_value());
    } else if (KelPermissions::ShouldRequestPermission(PHOTO_PERMISSION_STR_ANDROID)) {
        m_currImageTexture = std::move(texture);
        m_saveToAlbumCallback = std::move(callback);
        KelPermissions::S().eventResult.AddOnce({this, &ShareManager::OnPermissionsResult});
        NimJni::SetIsPausedByApp(true);
        KelPermissions::RequestPermissions(PHOTO_PERMISSION_STR_ANDROID);
    } else {
        UIManager::S().ShowMessage(
            "", Term("SettingPhotos"), {this, [this](bool, const Args&) { OpenPhotoSettings(); }});
    }
}

void ShareManager::OnPermissionsResult(const KelPermissions::Statuses& statuses)
{
    const auto status = statuses.find(PHOTO_PERMISSION_STR_ANDROID);
    if (status == statuses.end()) return;
    KelPermissions::S().eventResult.Remove({this, &ShareManager::OnPermissionsResult});
    std::unique_ptr<Texture> texture = std::move(m_currImageTexture);
    if (status->second == KelPermissions::kGranted) SaveToAlbum(std::move(texture), m_saveToAlbumCallback);
}

void ShareManager::OpenPhotoSettings()
{
    NimJni::SetIsPausedByApp(true);
    KelPermissions::OpenSetting("");
}

void ShareManager::ShareToOther(const Texture& texture)
{
    const std::optional<std::string> path = SaveImageForSharing(texture);
    if (!path) return;
    NimJni::SetIsPausedByApp(true);
    KelVeskShare::ShareViaOS("Share Picture", "", *path, MiddleOfScreen());
}

std::optional<std::string> ShareManager::SaveImageForSharing(const Texture& texture)
{
    const std::string path = Files::DataPath(kImageFile);
    try {
        Files::Write(path, texture.Pixels().EncodePng());
        return path;
    } catch (const StorageError& error) {
        Log::w("The image could not be saved: {}", error.what());
        ShowInsufficientStorage();
        return std::nullopt;
    }
}

void ShareManager::ShowInsufficientStorage()
{
    if (UIManager::Exists()) UIManager::S().ShowMessage(Term("InsufficientStorage"), Term("InsufficientStorageWords"));
}

} // namespace Palwick
