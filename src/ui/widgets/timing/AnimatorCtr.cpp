/*
 * Alternates an animator between rest and run by delayed calls: RestFor leads to Execute, which
 * leads to StopExe and so to the next rest.
 */
#include "ui/widgets/timing/AnimatorCtr.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"

namespace Palwick {

void AnimatorCtr::OnCreate()
{
    if (!animator) animator = GetNode().Find<Animator>();
}

void AnimatorCtr::OnDisable()
{
    if (animator) animator->SetEnabled(false);
    // Drops the pending call, which would otherwise switch the animator on again.
    Tweens::Kill(*this);
}

void AnimatorCtr::RestFor(float seconds)
{
    if (!animator) return;
    animator->SetEnabled(false);
    Tweens::Delay(*this, seconds, [this] { Execute(); });
}

void AnimatorCtr::Execute()
{
    if (!animator) return;
    // Taken before the animator runs, so StopExe can put this pose back.
    m_localScale = GetNode().Scale();
    m_rotation = GetNode().Rotation();
    m_rotationY = GetNode().RotationY();
    animator->SetEnabled(true);
    Tweens::Delay(*this, duration, [this] { StopExe(); });
}

void AnimatorCtr::StopExe()
{
    RestFor(interval);
    if (resetScaleWhenStop) GetNode().SetScale(m_localScale);
    if (resetRotationWhenStop) {
        GetNode().SetRotation(m_rotation);
        GetNode().SetRotationY(m_rotationY);
    }
}

} // namespace Palwick
