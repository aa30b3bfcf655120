/*
 * Shows progress over a row of sliders, either at once or by filling one of them over time.
 */
#include "ui/widgets/controls/MutiSlider.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Slider.h"

namespace Palwick {

namespace {

constexpr float kFillTime = 0.5f;

} // namespace

void MutiSlider::SetProgress(int progress)
{
    // Zero is allowed and empties them all. With four sliders, 2 gives 1, 1, 0, 0.
    if (progress < 0 || progress > std::ssize(sliders)) return;
    for (int i = 0; i < std::ssize(sliders); ++i)
        sliders[i]->SetValue(i < progress ? 1 : 0);
}

void MutiSlider::AnimeProgress(int progress, Action callback)
{
    // Only this one slider moves. For a step out of range the callback is not called either.
    if (progress < 1 || progress > std::ssize(sliders)) return;
    Tweens::Slide(*sliders[progress - 1], 1, kFillTime).Then(std::move(callback));
}

} // namespace Palwick
