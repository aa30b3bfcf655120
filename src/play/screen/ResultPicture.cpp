/*
 * Shows a picture on a card and replays its colouring, by layering a backdrop, the finished art
 * and the drawn regions. ShowOver or Present fills the card, and Settle moves it into place.
 * Reveal, Replay and ReplayOverArt then run the same routine, which fades the colours and starts
 * the recording. They all need the picture that ShowOver stored. The routine's handle and the
 * tweens are shared, so whatever interrupts a replay goes through StopFading first.
 */
#include "play/screen/ResultPicture.h"

#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "play/picture/PictureCreator.h"
#include "play/picture/PictureFit.h"
#include "play/picture/PictureImage.h"
#include "play/picture/PictureLook.h"
#include "ui/animation/UIAnimation.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

constexpr float kFrameWidth = 14;
constexpr float kFadeTime = 0.5f;

// The art's places among the backdrop and the regions.
constexpr int kBehindRegions = 1;
// Moving the art to index 2 pushes the regions down to 1, so the art covers them.
constexpr int kOverRegions = 2;

constexpr float kSweepTime = 1;
constexpr float kSweepRunUp = 200;
constexpr Vec2 kLightSize{1800, 200};
constexpr float kLightAngle = -55;

/// Brightest along its middle.
View BandOfLight()
{
    // Two gradients meet at half the height: each fills one half of the band and has its glare at
    // the shared edge.
    constexpr Color kGlare = kWhite.WithAlpha(0.75f);
    const float half = kLightSize.y / 2;
    return Box(
        Gradient(kTransparent, kGlare).Fill({0, 0, 0, half}), Gradient(kGlare, kTransparent).Fill({0, half, 0, 0}))
        .Size(kLightSize.x, kLightSize.y)
        .Rotated(kLightAngle);
}

} // namespace

// The backdrop, the art and the regions are siblings 0, 1 and 2 of the inner box, which is what
// the place constants count on. The frame reaches beyond the card by its width, and the light is
// clipped to the card.
View ResultPicture::Layout()
{
    // clang-format off
    return Box(
        Box(
            Card(Box()).Bind(m_frame).Fill(-kFrameWidth),
            Box(
                Shape(kWhite).As("ResultWhiteBg", m_resultWhiteBg).Fill(),
                Picture().As("ResultOrgImage", m_resultOrgImage).Fill(),
                Make<PictureCreator>().As("ResultPictureCreator", m_resultPictureCreator).Fill())
            .Fill(),
            Box(BandOfLight().Alpha(0).Bind(m_rcFlowLights)).Clipped().Fill())
        .Alpha().As("ResultPictureContainer", m_resultPictureContainer).Hidden());
    // clang-format on
}

void ResultPicture::Reset()
{
    // Comes before Clear, while the creator still has the region images whose tweens must be
    // killed.
    Freeze();
    m_picture.reset();
    m_resultPictureCreator->Clear();
    m_resultWhiteBg->SetTexture({});
    m_resultWhiteBg->SetActive(false);
    m_resultPictureContainer->SetAlpha(1);
    m_resultPictureContainer->SetActive(false);
}

void ResultPicture::Freeze()
{
    StopFading();
    m_resultPictureCreator->StopRecording(true);
}

void ResultPicture::ShowOver(const LevelInfoPtr& picture, const Node& place, float scale)
{
    m_picture = picture;
    Node& card = m_resultPictureContainer->GetNode();
    card.SetActive(true);
    card.SetScale(1);
    // The scale goes into the size and the card's own scale stays 1, so that Settle can work from
    // the size alone. A node 500 wide at scale 0.8, shown at 1.1 times that, gives a card 440
    // wide.
    card.SetSize(place.Size() * place.Scale() * scale);
    card.SetWorldPosition(place.WorldPosition());
    m_frame->SetAlpha(0);
    m_resultOrgImage->SetTexture(PictureLook::ArtOf(*picture));
    ShowArt(kBehindRegions);
    m_resultPictureCreator->Setup(picture);
}

void ResultPicture::Present(const LevelInfoPtr& picture)
{
    const auto& file = picture->FileData();
    // Without its file the picture's size is unknown, and whatever is on the card stays.
    if (!file) return;
    const Vec2 size = ImageSize(*file);
    ShowOver(picture, GetNode(), 1);
    // Replaces the size that ShowOver took from the whole room with one in the picture's own
    // proportions.
    m_resultPictureContainer->GetNode().SetSize(size * FitScale(size, GetNode().Size()));

    const LevelResData& config = picture->configData;
    // A completed picture needs no regions over its art. An unfinished program-coloured one that
    // is not gray loses the art instead, which would give away the colours still to come.
    if (picture->completed)
        m_resultPictureCreator->Clear();
    else if (config.IsProgramColor() && !config.IsGrayColor())
        m_resultOrgImage->SetTexture({});
}

void ResultPicture::Settle(float seconds)
{
    Node& card = m_resultPictureContainer->GetNode();
    // The frame sticks out beyond the card, so its width is taken off the room before the card is
    // fitted.
    const Vec2 room = GetNode().Size() - Insets(kFrameWidth).Total();
    Tweens::Fade(*m_frame, 1, seconds);
    Tweens::MoveAnchored(card, {}, seconds);
    Tweens::Scale(card, FitScale(card.Size(), room), seconds);
}

void ResultPicture::FadeOut(float seconds)
{
    // Leaves the container inactive and transparent. Only Reset brings its alpha back to 1, so it
    // must run before the card is shown again.
    UIAnimation::Alpha(m_resultPictureContainer, 0, seconds)
        .With(UIAnimation::Style::EaseIn)
        .Then(this, [this] { m_resultPictureContainer->SetActive(false); })
        .Play();
}

void ResultPicture::Reveal(Action replayStarted)
{
    // The backdrop takes over the art of a gray picture, so that the picture itself remains when
    // the art above it fades.
    if (m_picture->configData.IsGrayColor()) m_resultWhiteBg->SetTexture(m_resultOrgImage->GetTexture());
    SweepLight();
    // The fade waits 0.5 seconds and takes 0.5, so it ends together with the one-second sweep.
    m_fading = StartRoutine(FadeAndReplay(kSweepTime - kFadeTime, true, std::move(replayStarted)));
}

void ResultPicture::SweepLight()
{
    // The band travels from minus this point to plus it, through the middle. On a card of 600 by
    // 600 that is from (-500, -300) to (500, 300), with the run-up keeping it further out at both
    // ends.
    const Vec2 corner = m_resultPictureContainer->GetNode().Size() / 2 + Vec2(kSweepRunUp, 0);
    m_rcFlowLights->GetNode().SetAnchoredPosition(-corner);
    m_rcFlowLights->SetAlpha(0.8f);
    // The two fades follow each other, while the movement is inserted at 0 and runs beside them
    // for the whole time.
    Sequence(*this)
        .Append(Tweens::Fade(*m_rcFlowLights, 1, kSweepTime / 2))
        .Append(Tweens::Fade(*m_rcFlowLights, 0.45f, kSweepTime / 2))
        .Insert(0, Tweens::MoveAnchored(m_rcFlowLights, corner, kSweepTime))
        .Then(this, [this] { m_rcFlowLights->SetAlpha(0); });
}

void ResultPicture::Replay(Action replayStarted)
{
    StopFading();
    // Only the place is set, not the alpha: the art of a program-coloured picture may have been
    // left transparent by the last replay, and then it stays so.
    m_resultOrgImage->GetNode().SetSiblingIndex(kBehindRegions);
    m_resultPictureCreator->Setup(m_picture);
    // Program-coloured pictures replay with their regions alone; for the others the art comes
    // back, since it holds their colours.
    m_fading = StartRoutine(FadeAndReplay(0, !m_picture->configData.IsProgramColor(), std::move(replayStarted)));
}

void ResultPicture::ReplayOverArt(Action replayStarted)
{
    StopFading();
    ShowArt(kBehindRegions);
    if (m_picture->configData.IsGrayColor()) m_resultWhiteBg->SetTexture(m_resultOrgImage->GetTexture());
    m_resultPictureCreator->Setup(m_picture);
    m_fading = StartRoutine(FadeAndReplay(0, true, std::move(replayStarted)));
}

Routine ResultPicture::FadeAndReplay(float delay, bool restoresArt, Action replayStarted)
{
    // The colours of a program-coloured picture are its regions; those of any other are the art that shows through.
    const bool isProgramColor = m_picture->configData.IsProgramColor();
    // Must be there before the fade, or the colours would fade to whatever lies behind the card.
    m_resultWhiteBg->SetActive(true);
    Tweens::Fade(*m_resultOrgImage, 0, kFadeTime).After(delay);
    if (isProgramColor) {
        for (const Ref<PictureImage>& regions : m_resultPictureCreator->PictureImages())
            Tweens::Fade(*regions, 0, kFadeTime).After(delay);
    }
    const float wait = delay + kFadeTime;
    // If the routine is stopped during this wait, the replay does not start and replayStarted is
    // not called.
    co_await Seconds(wait);

    // Also puts the regions back to full alpha, without which the replay of a program-coloured
    // picture would be invisible.
    StopFading();
    m_resultOrgImage->SetAlpha(restoresArt ? 1 : 0);
    m_resultWhiteBg->SetActive(isProgramColor);
    StartReplay();
    replayStarted();
}

void ResultPicture::StopFading()
{
    // Stops a waiting replay as well as the visible fade, then makes the regions opaque again. The
    // art keeps the alpha it had, and each caller decides about that.
    m_fading.Stop();
    Tweens::Kill(*m_resultOrgImage);
    for (const Ref<PictureImage>& regions : m_resultPictureCreator->PictureImages()) {
        Tweens::Kill(*regions);
        regions->SetAlpha(1);
    }
}

void ResultPicture::StartReplay()
{
    m_resultPictureCreator->Setup(m_picture, {.needShowVideo = true});
}

void ResultPicture::EndReplay()
{
    // After a Reset there is nothing to end, and the picture's configuration could not be read.
    if (!m_picture) return;
    StopFading();
    m_resultPictureCreator->StopRecording(false);
    const LevelResData& config = m_picture->configData;
    // A program-coloured mosaic ends with its art on top of the regions; any other picture keeps
    // it beneath them.
    ShowArt(config.IsProgramColor() && config.HasCategory(CategoryType::Mosaic) ? kOverRegions : kBehindRegions);
}

void ResultPicture::ShowArt(int siblingIndex)
{
    m_resultOrgImage->GetNode().SetSiblingIndex(siblingIndex);
    m_resultOrgImage->SetAlpha(1);
}

} // namespace Palwick
