#pragma once

#include "engine/render/Texture.h"
#include "framework/singletons/SingletonComponent.h"

#include <map>

namespace Palwick {

/// Hands images to the photo album and the share sheet, by way of a file in the data folder. It lives with the game
/// scene.
class ShareManager : public SingletonComponent<ShareManager> {
public:
    static constexpr const char* PHOTO_PERMISSION_STR_ANDROID = "android.permission.WRITE_EXTERNAL_STORAGE";

    /// `callback` tells whether the file was written. Without the storage permission it is not called.
    void SaveToAlbum(std::unique_ptr<Texture> texture, Delegate<void(bool saved)> callback);
    void ShareToOther(const Texture& texture);
    /// The file's path. When it cannot be written there is none, and the player is told.
    std::optional<std::string> SaveImageForSharing(const Texture& texture);

private:
    void OnStart() override;

    void OnPermissionsResult(const std::map<std::string, int>& statuses);
    void ShowInsufficientStorage();

    // These two wait for the permission.
    std::unique_ptr<Texture> m_currImageTexture;
    Delegate<void(bool)> m_saveToAlbumCallback;
};

} // namespace Palwick
