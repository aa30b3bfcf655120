/*
 * Takes a finished picture out to the album, the share sheet or a video. A photo or a share is one
 * texture request, and the callback decides where the texture goes. A video is a longer chain:
 * permission, BeginVideo, the bar growing in, StartFilming, then FinishVideo once the replay ends,
 * a short rest, and OnVideoSaved with the result. The picture, the filming flag and the input
 * block are kept as members because these steps run in separate callbacks.
 */
#include "rewards/complete/PictureExport.h"

#include "content/level/LevelInfo.h"
#include "engine/text/Localization.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "play/capture/StoragePermission.h"
#include "play/controller/GameManager.h"
#include "play/picture/PictureCreator.h"
#include "play/screen/ResultPicture.h"
#include "rewards/complete/VideoProgressBar.h"
#include "ui/kit/Toast.h"

namespace Palwick {
namespace {

/// The video rests this long on the finished picture.
constexpr float kClosingShot = 0.3f;

void LoadShareTexture(const LevelInfoPtr& picture, bool withWatermark, ScreenshotManager::ImageReady callback)
{
    ScreenshotManager& screenshots = ScreenshotManager::S();
    // The logo is a setting of the shared manager and not part of the request, so it has to be set
    // before the texture is asked for. SaveVideo sets it for itself too.
    screenshots.ShowImageLogo(withWatermark);
    screenshots.GetShareableTexture(picture, std::move(callback));
}

void ShareToOther(std::unique_ptr<Texture> texture)
{
    ShareManager::S().ShareToOther(*texture);
}

} // namespace

void PictureExport::SavePhoto(const LevelInfoPtr& picture)
{
    LoadShareTexture(picture, false, {this, &PictureExport::SaveToPhoto});
}

void PictureExport::SaveToPhoto(std::unique_ptr<Texture> texture)
{
    ShareManager::S().SaveToAlbum(std::move(texture), {this, &PictureExport::OnPhotoSaved});
}

void PictureExport::OnPhotoSaved(bool isSaved)
{
    ShowNotification(isSaved ? Term("Saved") : "permissions Storage");
    if (isSaved) m_host.photoSaved();
}

void PictureExport::Share(const LevelInfoPtr& picture)
{
    LoadShareTexture(picture, true, ShareToOther);
}

void PictureExport::SaveVideo(const LevelInfoPtr& picture)
{
    if (!picture) return;
    // Kept here because neither the permission answer nor the end of the bar's tween brings the
    // picture along.
    m_filmedPicture = picture;
    GameManager::S().currentPlayVideoUniqueName = picture->UniqueName();
    ScreenshotManager::S().ShowImageLogo(false);

    if (StoragePermission::IsHeld())
        BeginVideo();
    else
        StoragePermission::Request({this, &PictureExport::OnRequestSaveVideoPermissionsResult});
}

void PictureExport::OnRequestSaveVideoPermissionsResult(const KelPermissions::Statuses& statuses)
{
    // When TakeAnswer returns false, the view needs no repair: the buttons and the input block are
    // not touched before BeginVideo.
    if (StoragePermission::TakeAnswer(statuses, {this, &PictureExport::OnRequestSaveVideoPermissionsResult}))
        BeginVideo();
}

void PictureExport::BeginVideo()
{
    // The player may have left the picture while the system was asking.
    if (!IsRunning() || !m_filmedPicture->FileData()) return;
    // Set before the bar has grown in, so IsFilming() is already true while StartFilming still
    // waits for the tween.
    m_bSaveVideo = true;
    m_videoBlock.emplace();
    m_host.showButtons(false);
    m_host.progress->Show().Then(this, &PictureExport::StartFilming);
}

void PictureExport::StartFilming()
{
    ScreenshotManager& screenshots = ScreenshotManager::S();
    screenshots.SaveVideoStart(m_filmedPicture, m_host.picture->Creator(), screenshots.GrayShader(),
        {m_host.progress.Get(), &VideoProgressBar::refreshSliderText});
}

void PictureExport::FinishVideo()
{
    // From here IsFilming() is false, though input stays blocked until OnVideoSaved.
    m_bSaveVideo = false;
    StartRoutine(DelaySave());
}

Routine PictureExport::DelaySave()
{
    co_await Seconds(kClosingShot);
    const Tween shrinking = m_host.progress->Hide();
    co_await shrinking.End();
    ScreenshotManager::S().SaveVideoEnd({this, &PictureExport::OnVideoSaved});
}

void PictureExport::OnVideoSaved(bool isSaved)
{
    // Done on success and on failure alike, or a failed video would leave the view blocked and
    // without its buttons.
    m_videoBlock.reset();
    m_host.showButtons(true);
    ShowNotification(Term(isSaved ? "Saved" : "VideoNotSaved"));
    if (isSaved) m_host.videoSaved();
}

void PictureExport::ShowNotification(std::string text)
{
    m_host.notice->Show(std::move(text));
}

void PictureExport::HideNotification()
{
    m_host.notice->Hide();
}

} // namespace Palwick
