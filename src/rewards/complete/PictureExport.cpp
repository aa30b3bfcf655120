#include "rewards/complete/PictureExport.h"

#include "content/level/LevelInfo.h"
#include "engine/text/Localization.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelPermissions.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "play/controller/GameManager.h"
#include "play/picture/PictureCreator.h"
#include "play/screen/ResultPicture.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "rewards/complete/ResultBar.h"
#include "ui/kit/Toast.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

constexpr const char* kPermission = ShareManager::PHOTO_PERMISSION_STR_ANDROID;
/// The video rests this long on the finished picture.
constexpr float kClosingShot = 0.3f;

void LoadShareTexture(bool withWatermark, ScreenshotManager::ImageReady callback)
{
    ScreenshotManager& screenshots = ScreenshotManager::S();
    screenshots.ShowImageLogo(withWatermark);
    screenshots.GetShareableTexture(GameManager::S().ActiveLevelInfo(), std::move(callback));
}

void ShareToOther(std::unique_ptr<Texture> texture)
{
    ShareManager::S().ShareToOther(*texture);
}

void OpenSystemSettings(bool /*cancelled*/, const Args& /*outData*/)
{
    NimJni::SetIsPausedByApp(true);
    KelPermissions::OpenSetting("");
}

} // namespace

void PictureExport::Initialize(ResultPicture& picture, ResultBar& bar, Toast& notice)
{
    m_picture = picture;
    m_bar = bar;
    m_notice = notice;
}

void PictureExport::SavePhoto()
{
    LoadShareTexture(false, {this, &PictureExport::SaveToPhoto});
}

void PictureExport::SaveToPhoto(std::unique_ptr<Texture> texture)
{
    ShareManager::S().SaveToAlbum(std::move(texture), {this, &PictureExport::OnPhotoSaved});
}

void PictureExport::OnPhotoSaved(bool isSaved)
{
    m_notice->Show(isSaved ? Term("Saved") : "permissions Storage");
    if (!isSaved) return;
    ++DataManager::S().GetPlayer().level_save_pic_count;
    Player::save_pic_count.Add();
}

void PictureExport::Share()
{
    LoadShareTexture(true, ShareToOther);
}

void PictureExport::SaveVideo()
{
    GameManager& game = GameManager::S();
    if (!game.ActiveLevelInfo()) return;
    game.currentPlayVideoUniqueName = game.ActiveLevelInfo()->UniqueName();
    ScreenshotManager::S().ShowImageLogo(false);

    if (KelPermissions::HasPermission(kPermission)) {
        OnRequestSaveVideoPermissionsResult({{kPermission, KelPermissions::kGranted}});
    } else if (KelPermissions::ShouldRequestPermission(kPermission)) {
        KelPermissions::S().eventResult.AddOnce({this, &PictureExport::OnRequestSaveVideoPermissionsResult});
        NimJni::SetIsPausedByApp(true);
        KelPermissions::RequestPermissions(kPermission);
    } else {
        UIManager::S().ShowMessage("", Term("SettingPhotos"), OpenSystemSettings);
    }
}

void PictureExport::OnRequestSaveVideoPermissionsResult(const KelPermissions::Statuses& statuses)
{
    const auto status = statuses.find(kPermission);
    if (status == statuses.end()) return;
    KelPermissions::S().eventResult.Remove({this, &PictureExport::OnRequestSaveVideoPermissionsResult});
    if (status->second != KelPermissions::kGranted || !GameManager::S().ActiveLevelInfo()) return;

    m_bSaveVideo = true;
    m_videoBlock.emplace();
    m_bar->ShowExportButtons(false);
    m_bar->ShowVideoProgress().Then(this, &PictureExport::StartFilming);
}

void PictureExport::StartFilming()
{
    ScreenshotManager& screenshots = ScreenshotManager::S();
    screenshots.SaveVideoStart(GameManager::S().ActiveLevelInfo(), m_picture->Creator(), screenshots.GrayShader(),
        {m_bar.Get(), &ResultBar::refreshSliderText});
}

void PictureExport::FinishVideo()
{
    m_bSaveVideo = false;
    StartRoutine(DelaySave());
}

Routine PictureExport::DelaySave()
{
    co_await Seconds(kClosingShot);
    const Tween shrinking = m_bar->HideVideoProgress();
    co_await shrinking.End();
    ScreenshotManager::S().SaveVideoEnd({this, &PictureExport::OnVideoSaved});
}

void PictureExport::OnVideoSaved(bool isSaved)
{
    m_videoBlock.reset();
    m_bar->ShowExportButtons(true);
    m_notice->Show(Term(isSaved ? "Saved" : "VideoNotSaved"));
    if (!isSaved) return;
    ++DataManager::S().GetPlayer().level_save_video_count;
    Player::save_video_count.Add();
}

} // namespace Palwick
