/*
 * Moves a knob between two ends of its slide area and keeps the value, the colour and the labels
 * in step with it. Pointer events go through `HandlePoint`, which either moves the knob or calls
 * `SetToggle`. While the knob is held or animating, `OnUpdate` redraws from its position.
 */
#include "ui/widgets/controls/ToggleSlider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/animation/UIAnimation.h"

#include <algorithm>

namespace Palwick {

void ToggleSlider::SetToggle(bool isOn, bool animate)
{
    // Keeps `OnStart` from putting the default over a value set earlier.
    m_toggleHasBeenSet = true;
    m_isOn = isOn;
    // Listeners hear the value before the knob arrives, and also when it is the same as before.
    valueChanged(isOn);

    StopHandle();
    // The knob's position counts from the middle: an area 100 wide has its ends at -50 and 50.
    const float target = isOn ? Reach() : -Reach();
    const auto arrive = [this, isOn, target] {
        m_isHandleAnimating = false;
        handle->SetAnchoredPosition({target, 0});
        Draw(isOn ? 1 : 0);
    };
    if (!animate || handleAnimSpeed <= 0) return arrive();
    m_isHandleAnimating = true;
    UIAnimation::PositionX(handle, target, handleAnimSpeed).With(UIAnimation::Style::EaseOut).Then(this, arrive).Play();
}

void ToggleSlider::OnStart()
{
    if (!m_toggleHasBeenSet) SetToggle(defaultIsOn, false);
}

void ToggleSlider::OnUpdate()
{
    // Maps the position to a share: with a reach of 50, -50 gives 0, 0 gives 0.5 and 50 gives 1. A
    // reach of zero would divide by zero.
    if ((m_isHandleMoving || m_isHandleAnimating) && Reach() > 0)
        Draw((handle->AnchoredPosition().x + Reach()) / (2 * Reach()));
}

void ToggleSlider::OnPointerDown(const PointerEvent& event)
{
    m_isHandleMoving = true;
    HandlePoint(event.position, false);
}

void ToggleSlider::OnPointerUp(const PointerEvent& event)
{
    m_isHandleMoving = false;
    HandlePoint(event.position, true);
}

void ToggleSlider::HandlePoint(Vec2 screenPosition, bool isRelease)
{
    const float x = std::clamp(handleSlideArea->ToLocal(ScreenToWorld(screenPosition)).x, -Reach(), Reach());
    // While the knob follows the pointer, the value waits for the release. Otherwise it changes as
    // soon as the pointer crosses the middle, and the exact middle counts as off.
    if (!isRelease && handleFollowsMouse) {
        StopHandle();
        handle->SetAnchoredPosition({x, 0});
    } else if ((x > 0) != m_isOn) {
        SetToggle(x > 0, true);
    } else if (handleFollowsMouse) {
        // Let go on its own side, the knob goes home.
        handle->SetAnchoredPosition({m_isOn ? Reach() : -Reach(), 0});
        Draw(m_isOn ? 1 : 0);
    }
}

void ToggleSlider::StopHandle()
{
    if (std::exchange(m_isHandleAnimating, false)) UIAnimation::DestroyAllAnimations(handle);
}

void ToggleSlider::Draw(float share)
{
    if (handleColorGraphic) handleColorGraphic->SetColor(Lerp(handleOffColor, handleOnColor, share));
    if (onText) onText->SetAlpha(share);
    if (offText) offText->SetAlpha(1 - share);
}

} // namespace Palwick
