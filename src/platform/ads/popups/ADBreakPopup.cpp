#include "platform/ads/popups/ADBreakPopup.h"

#include "engine/anim/Tweens.h"
#include "framework/audio/BGMCtrl.h"
#include "framework/time/Timer.h"
#include "platform/ads/ADMgr.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskFadeTime = 0.15f;
/// The card hides the words of the dialog that asked for the ad, and is narrower so as not to seem a part of it.
constexpr float kCardWidth = kDialogWidth - 2 * Space::Huge;

void AppearAndWobble(Graphic& graphic)
{
    constexpr float kFadeTime = 0.01f;
    constexpr float kStrength = 0.15f;
    constexpr float kWobbleTime = 1.5f;
    constexpr int kVibrato = 6;
    graphic.SetColor(kWhite.WithAlpha(0));
    Sequence(graphic)
        .Append(Tweens::Fade(graphic, 1, kFadeTime))
        .Append(Tweens::PunchScale(graphic, kStrength, kWobbleTime, kVibrato));
}

} // namespace

ADBreakPopup::ADBreakPopup() : Popup({.animType = AnimType::Fade}) {}

View ADBreakPopup::Layout()
{
    // clang-format off
    return Box(
        Shape(kBlack).As("ImageMask", m_imageMask).Fill(),
        Column(Space::Medium,
            Icon("free_breakfast", IconSize::Emblem).As("ImageLoading", m_imageLoading),
            Title(Term("AdBreak")).As("TextLoading", m_textLoading))
            .Width(kCardWidth).Padding(Space::Huge).Backed(Colors::Ink, Corner::Dialog))
        .With<Button>();
    // clang-format on
}

void ADBreakPopup::OnShowing(const Args& inData)
{
    m_fLockDuration = inData.GetOr<float>(0, m_fLockDuration);
    ADMgr::S().SetAdIsPresenting(true);

    m_imageMask->SetAlpha(0);
    Tweens::Fade(*m_imageMask, kMaskAlpha, kMaskFadeTime);
    AppearAndWobble(*m_imageLoading);
    AppearAndWobble(*m_textLoading);

    const auto unlock = [this] { GetNode().Get<Button>().clicked.Add(Closing(false)); };
    Timer::S().Post2Really({this, unlock}, m_fLockDuration);
    if (BGMCtrl* music = BGMCtrl::Find()) music->Pause();
}

void ADBreakPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    ADMgr::S().SetAdIsPresenting(false);
    if (BGMCtrl* music = BGMCtrl::Find()) music->Play();
}

void ADBreakPopup::OnDestroy()
{
    // A restart takes it away without hiding it, and the ad manager lives on.
    if (ADMgr* ads = ADMgr::Find(); ads && IsOpen()) ads->SetAdIsPresenting(false);
}

} // namespace Palwick
