#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/render/Texture.h"
#include "framework/singletons/SingletonComponent.h"

namespace Engine {
class Camera;
}

namespace Palwick {

class PictureCreator;

/// Renders pictures off screen: the thumbnail of one in progress, the image of a finished one, and the video of its
/// colouring. It is a root of the game scene. Images arrive at the end of the frame, and are the receiver's to keep.
class ScreenshotManager : public SingletonComponent<ScreenshotManager> {
public:
    using ThumbnailReady = Delegate<void(LevelInfoPtr, std::unique_ptr<Texture>)>;
    using ImageReady = Delegate<void(std::unique_ptr<Texture>)>;

    /// Does nothing unless the picture has its level file. Of two requests in one frame, only the later is answered.
    void GetUITexture(const LevelInfoPtr& levelInfo, ThumbnailReady callback, Ref<Material> grayShader = {});
    void GetShareableTexture(const LevelInfoPtr& levelInfo, ImageReady callback);
    /// The watermark, on shareable images and videos.
    void ShowImageLogo(bool isShown);

    /// Films a replay, and shows it over `place` meanwhile. `LevelPlayRecordingCompleted` says when it is through.
    void SaveVideoStart(
        const LevelInfoPtr& levelInfo, AnyNode place, Ref<Material> grayShader, Delegate<void(float)> progress);
    /// `finished` comes in a later frame, and tells whether the video was written and handed to the album.
    void SaveVideoEnd(Delegate<void(bool saved)> finished = {});

    Ref<Material> GrayShader() const;

private:
    void OnAttach() override;

    void SetStage(PixelSize size, Ref<Texture> art);
    void ClearStage();
    Bitmap Shoot();
    Routine DeliverThumbnail(LevelInfoPtr levelInfo, Bitmap pixels, ThumbnailReady callback);
    Routine DeliverImage(Bitmap pixels, ImageReady callback);

    Ref<Camera> m_screenshotCamera;
    Ref<PictureCreator> m_pictureCreator;
    Ref<Image> m_rawImageOrgTexture;
    Ref<Node> m_imageLogo;
    /// On screen, while a video is made.
    Ref<Node> m_rawImageTexture;
    RoutineHandle m_pendingThumbnail;
    RoutineHandle m_pendingImage;
};

} // namespace Palwick
