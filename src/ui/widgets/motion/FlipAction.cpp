/*
 * Turns the node at a constant speed until it reaches the target angle, then either stays or snaps
 * back on a later update. Angles are compared as totals, with those of the ancestors added unless
 * `m_isLocal`, and `SetAngle` takes that share off again before it writes.
 */
#include "ui/widgets/motion/FlipAction.h"

#include "engine/core/Time.h"
#include "ui/widgets/motion/Repetition.h"

namespace Palwick {

void FlipAction::SetFlipInfo(float flipTime, float targetAngleY, bool restore, bool isLocal)
{
    m_flipTime = flipTime;
    m_targetAngleY = targetAngleY;
    m_restore = restore;
    m_isLocal = isLocal;
    m_initAngleY = InheritedAngle() + GetNode().RotationY();
    m_canFlip = true;
    m_flipSpeed = SpeedFor(targetAngleY - m_initAngleY, flipTime);
}

void FlipAction::OnUpdate()
{
    const float angle = InheritedAngle() + GetNode().RotationY();
    // The product is positive while the target still lies ahead, whichever way it turns: a speed
    // of -90 at 45 with target 0 gives -90 * -45.
    if (m_canFlip && m_flipSpeed * (m_targetAngleY - angle) > 0) {
        const float next = angle + m_flipSpeed * Time::Delta();
        m_canFlip = m_flipSpeed * (m_targetAngleY - next) > 0;
        // A step that would overshoot lands exactly on the target.
        SetAngle(m_canFlip ? next : m_targetAngleY);
    } else if (m_restore && !Approximately(angle, m_initAngleY)) {
        SetAngle(m_initAngleY);
        // Back at the first angle the target lies ahead again, so the turn must stay off.
        m_canFlip = false;
    }
}

float FlipAction::InheritedAngle() const
{
    float angle = 0;
    for (const Node* node = GetNode().Parent(); node && !m_isLocal; node = node->Parent())
        angle += node->RotationY();
    return angle;
}

void FlipAction::SetAngle(float degrees)
{
    GetNode().SetRotation(0);
    // For a total of 90 under ancestors that add up to 30, the node itself gets 60.
    GetNode().SetRotationY(degrees - InheritedAngle());
}

} // namespace Palwick
