/*
 * Renders pictures on a stage of its own, where one camera sees the art, the PictureCreator and
 * the watermark. A still is set up, shot and cleared within the call, and only its delivery waits
 * for the end of the frame. A video keeps the stage occupied from SaveVideoStart to SaveVideoEnd,
 * while RecordManager films the same camera. Both use the one stage, so they must not overlap.
 */
#include "play/capture/ScreenshotManager.h"

#include "content/level/LevelInfo.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "play/capture/RecordManager.h"
#include "play/picture/PictureCreator.h"
#include "play/picture/PictureFit.h"
#include "play/picture/PictureLook.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kThumbnailSide = 512;
constexpr PixelSize kSizeWithoutArt{512, 512};
/// The stage is this wide whatever the target's pixels, so that the watermark keeps its share of it.
constexpr float kStageWidth = 768;

View Watermark()
{
    constexpr Color kBacking = Colors::Card.WithAlpha(0.85f);
    return Row(0, Caption("Pellamor").Tint(Colors::Accent))
        .Padding({Space::Medium, Space::Tight})
        .Backed(kBacking, Corner::Round);
}

PixelSize ThumbnailSize(const LevelFileData& file)
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    const Vec2 image = ImageSize(file);
    // The box to fit is 512 a side, or less where the screen is smaller: a screen of 480 by 800
    // gives 480 by 512.
    const float scale = FitScale(image, {std::min(screen.x, kThumbnailSide), std::min(screen.y, kThumbnailSide)});
    // Rounds to whole pixels and keeps a thin side from vanishing: at a scale of 0.25 a side of 1
    // rounds to 0 and is raised to 1.
    const auto pixels = [scale](float side) { return std::max(static_cast<int>(std::lround(side * scale)), 1); };
    return {pixels(image.x), pixels(image.y)};
}

/// The average of each square of four pixels.
Bitmap Halved(const Bitmap& large)
{
    // An odd last row or column would be dropped here; GetUITexture doubles both sides, so its
    // bitmaps have none.
    Bitmap small({large.size.width / 2, large.size.height / 2});
    for (int y = 0; y < small.size.height; ++y) {
        for (int x = 0; x < small.size.width; ++x) {
            const Color32* low = &large.At(2 * x, 2 * y);
            const Color32* high = &large.At(2 * x, 2 * y + 1);
            const auto mean = [=](uint8_t Color32::*channel) {
                // Adding 2 rounds to the nearest instead of down: 10, 10, 11 and 12 make 43, and
                // 45 / 4 gives 11 where 43 / 4 would give 10. The sum is an int, so four times 255
                // does not overflow.
                return static_cast<uint8_t>(
                    (low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4);
            };
            small.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return small;
}

PixelSize FullSize(const LevelInfo& picture)
{
    return picture.levelOrgTexture ? picture.levelOrgTexture->Size() : kSizeWithoutArt;
}

Ref<Texture> BestArt(const LevelInfo& picture)
{
    // Without the original art the finish icon is used, and FullSize then gives 512 by 512
    // whatever the icon's own size.
    return picture.levelOrgTexture ? picture.levelOrgTexture : picture.levelFinishIcon;
}

/// A view that lies just where a node does, once it is built in that node's parent.
View Covering(const Node& place, const View& view)
{
    // Scale and position are relative to the parent, hence the need for the same one. The callback
    // holds a reference to `place`, so the view must be built while that node exists.
    return view.Size(place.Size().x, place.Size().y).At(Anchor::Center).Pivot(place.Pivot()).Do([&place](Node& node) {
        node.SetScale(place.Scale());
        node.SetLocalPosition(place.LocalPosition());
    });
}

} // namespace

// The other methods use the members bound here without a check, so no request may come before this
// has run.
void ScreenshotManager::OnAttach()
{
    // clang-format off
    Box(
        Picture().As("Art", m_rawImageOrgTexture).Fill(),
        Make<PictureCreator>().Bind(m_pictureCreator).Fill(),
        Watermark().As("ImageLogo", m_imageLogo).Pin(Anchor::BottomRight, {Space::Medium, Space::Medium}))
    .With<Camera>().As("Stage", m_screenshotCamera).BuildIn(*this);
    // clang-format on
}

void ScreenshotManager::GetUITexture(const LevelInfoPtr& levelInfo, ThumbnailReady callback, Ref<Material> grayShader)
{
    if (!levelInfo || !levelInfo->FileData()) return;

    // Drawn twice as large and halved, since the regions' edges are not smoothed and the lines are too thin to hide it.
    const PixelSize size = ThumbnailSize(*levelInfo->FileData());
    SetStage({2 * size.width, 2 * size.height}, PictureLook::ArtOf(*levelInfo));
    m_pictureCreator->Setup(levelInfo, {.grayShader = std::move(grayShader)});
    // The watermark is hidden for this one shot and must be shown again after it, since the
    // shareable images and videos rely on finding it on.
    ShowImageLogo(false);
    Bitmap pixels = Halved(Shoot());
    ShowImageLogo(true);

    // A thumbnail still waiting is dropped and its callback not called. The shareable image has a
    // handle of its own, so neither kind cancels the other.
    m_pendingThumbnail.Stop();
    m_pendingThumbnail = StartRoutine(DeliverThumbnail(levelInfo, std::move(pixels), std::move(callback)));
}

void ScreenshotManager::GetShareableTexture(const LevelInfoPtr& levelInfo, ImageReady callback)
{
    if (!levelInfo) return;
    SetStage(FullSize(*levelInfo), BestArt(*levelInfo));
    m_pendingImage.Stop();
    m_pendingImage = StartRoutine(DeliverImage(Shoot(), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's arguments could dangle after the wait.
Routine ScreenshotManager::DeliverThumbnail(LevelInfoPtr levelInfo, Bitmap pixels, ThumbnailReady callback)
{
    co_await EndOfFrame();
    callback(levelInfo, std::make_unique<Texture>(std::move(pixels)));
}

Routine ScreenshotManager::DeliverImage(Bitmap pixels, ImageReady callback)
{
    co_await EndOfFrame();
    callback(std::make_unique<Texture>(std::move(pixels)));
}

void ScreenshotManager::ShowImageLogo(bool isShown)
{
    m_imageLogo->SetActive(isShown);
}

void ScreenshotManager::SaveVideoStart(
    const LevelInfoPtr& levelInfo, AnyNode place, Ref<Material> grayShader, Delegate<void(float)> progress)
{
    if (!levelInfo) return;
    const PixelSize size = FullSize(*levelInfo);
    SetStage(size, BestArt(*levelInfo));
    // Set before Setup, so that progress reported during Setup would already reach the listener.
    m_pictureCreator->refreshSliderText = std::move(progress);
    m_pictureCreator->Setup(
        levelInfo, {.needShowVideo = true, .isSaveVideo = true, .grayShader = std::move(grayShader)});
    // Gives the target a first picture before the recorder and the preview make use of it.
    m_screenshotCamera->Render();
    RecordManager::S().StartRecording(size, *m_screenshotCamera);

    if (m_rawImageTexture) m_rawImageTexture->Destroy();
    const View preview = Covering(*place, Picture(m_screenshotCamera->Target())).Named("VideoPreview");
    // A place without a parent gets no preview, but the video is filmed all the same.
    if (place->Parent()) m_rawImageTexture = preview.BuildIn(*place->Parent());
}

void ScreenshotManager::SaveVideoEnd(Delegate<void(bool)> finished)
{
    // The recorder has to let go of the camera before ClearStage takes its target away, or a frame
    // could be read from an emptied stage.
    RecordManager::S().StopRecording(std::move(finished));
    ClearStage();
    if (m_rawImageTexture) m_rawImageTexture->Destroy();
}

Ref<Material> ScreenshotManager::GrayShader() const
{
    return PictureLook::GrayShader();
}

void ScreenshotManager::SetStage(PixelSize size, Ref<Texture> art)
{
    // The height follows the target's proportions: 1536 by 1024 pixels give a factor of 0.5 and a
    // stage of 768 by 512. The width must not be 0.
    m_screenshotCamera->GetNode().SetSize(size.AsVec2() * (kStageWidth / static_cast<float>(size.width)));
    m_screenshotCamera->SetTarget(size);
    m_rawImageOrgTexture->SetTexture(std::move(art));
}

void ScreenshotManager::ClearStage()
{
    m_pictureCreator->Clear();
    m_rawImageOrgTexture->SetTexture({});
    m_screenshotCamera->ClearTarget();
}

Bitmap ScreenshotManager::Shoot()
{
    m_screenshotCamera->Render();
    // The pixels are copied out before ClearStage removes the target they are read from.
    Bitmap pixels = m_screenshotCamera->ReadPixels();
    ClearStage();
    return pixels;
}

} // namespace Palwick
