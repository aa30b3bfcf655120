/*
 * Shows how far a video has got, as a bar and a percentage, growing in from nothing and shrinking
 * away again. Show and Hide return their tweens, so the caller can wait for them before it starts
 * or ends the recording.
 */
#include "rewards/complete/VideoProgressBar.h"

#include "engine/anim/Tweens.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kWidth = 400;
constexpr float kPercentWidth = 64;
constexpr float kGrowTime = 0.2f;

} // namespace

View VideoProgressBar::Layout()
{
    // clang-format off
    return Card(Row(Space::Small,
        ProgressBar().As("SliderSaveVideoBar", m_sliderSaveVideoBar).Grow(),
        RightAligned(Caption("")).As("TextSaveVideoBar", m_textSaveVideoBar).Width(kPercentWidth)))
        .Rounded(Corner::Round).Padding({Space::Large, 0}).Size(kWidth, kTouchSize).Hidden();
    // clang-format on
}

Tween VideoProgressBar::Show()
{
    // Progress and scale are reset while the bar is still inactive, so the end of an earlier video
    // is never seen.
    refreshSliderText(0);
    GetNode().SetScale(0);
    SetActive(true);
    return Tweens::Scale(*this, 1, kGrowTime);
}

void VideoProgressBar::refreshSliderText(float progress)
{
    m_sliderSaveVideoBar->SetValue(progress);
    // Cut off and not rounded, so 0.999 still reads 99% and 100% appears only at the full value.
    m_textSaveVideoBar->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}

Tween VideoProgressBar::Hide()
{
    // Switched off only once it has shrunk, or the animation would not be seen.
    return Tweens::Scale(*this, 0, kGrowTime).Then(this, [this] { SetActive(false); });
}

} // namespace Palwick
