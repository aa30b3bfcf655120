/*
 * Sweeps the streak from `beginX` to `endX` in one tween, and puts it back before the callback
 * runs, so that the callback may start another sweep.
 */
#include "ui/widgets/effects/FlowingLight.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Palwick {

void FlowingLight::Flowing(Action callback)
{
    if (!GetNode().Find<Mask>()) return;
    Node& streak = light->GetNode();
    streak.SetAnchoredX(beginX);
    // Ends a sweep still under way, which would otherwise go on moving the same x.
    Tweens::Kill(streak);
    Tweens::MoveAnchoredX(streak, endX, time).Then(this, [this, callback = std::move(callback)] {
        light->GetNode().SetAnchoredX(beginX);
        callback();
    });
}

} // namespace Palwick
