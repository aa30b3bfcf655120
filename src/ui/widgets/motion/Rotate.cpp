/*
 * Turns a node each frame by a signed speed until its time is up.
 */
#include "ui/widgets/motion/Rotate.h"

#include "engine/core/Time.h"

namespace Palwick {

void Rotate::UpdateRotate(float seconds)
{
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + GetRotateDegrees(seconds), 360.0f));
}

float Rotate::GetRotateDegrees(float seconds) const
{
    // The minus makes direction 1 reduce the angle: 60 degrees a second for half a second gives
    // -30.
    return -speedFactor * static_cast<float>(rotateSpeed * direction) * seconds;
}

void Rotate::OnUpdate()
{
    if (rotateTime <= 0 && !forever) return GetNode().SetRotation(m_oriRotation);
    rotateTime -= Time::Delta();
    UpdateRotate(Time::Delta());
}

} // namespace Palwick
