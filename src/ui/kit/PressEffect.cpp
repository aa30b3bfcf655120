/*
 * Scales a pressed control down and springs it back, and fades it while it is not interactable.
 * Each press records the resting scale, and SetDip multiplies it for both directions.
 */
#include "ui/kit/PressEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"

namespace Palwick {

namespace {

/// A wide card and a small button both give way by about this many units.
constexpr float kDipDepth = 12;
constexpr float kDeepestDip = 0.9f;
constexpr float kSpringTime = 0.15f;
constexpr float kSwitchedOffAlpha = 0.45f;

} // namespace

void PressEffect::OnAttach()
{
    Control& control = GetNode().Get<Control>();
    control.pressedChanged.Add(this, &PressEffect::OnPressedChanged);
    control.interactableChanged.Add(
        this, [this](bool isOn) { GetNode().GetOrAdd<Group>().SetAlpha(isOn ? 1 : kSwitchedOffAlpha); });
}

void PressEffect::OnPressedChanged(bool isPressed)
{
    // A width of 560 dips to about 0.98; one of 72 would dip to 0.83 and is held at 0.9. The inner
    // max avoids dividing by zero before layout.
    const float dip = std::max(1 - kDipDepth / std::max(GetNode().Size().x, 1.0f), kDeepestDip);
    if (!isPressed) {
        m_springBack = Tweens::Value(*this, dip, 1, kSpringTime, [this](float value) { SetDip(value); });
        return;
    }
    // Ends a spring still under way, or a quick second press would record a half-dipped scale as
    // the resting one.
    m_springBack.Complete();
    m_dippedScale = m_restingScale = GetNode().Scale();
    SetDip(dip);
}

void PressEffect::SetDip(float dip)
{
    // A scale other than the last one written here means that something else moved it. The emptied
    // optional then differs from every scale, so the rest of the spring does nothing until the
    // next press.
    if (m_dippedScale != GetNode().Scale()) {
        m_dippedScale.reset();
        return;
    }
    m_dippedScale = m_restingScale * dip;
    GetNode().SetScale(*m_dippedScale);
}

} // namespace Palwick
