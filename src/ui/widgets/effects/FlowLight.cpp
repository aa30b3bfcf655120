/*
 * Adds `speed` to the streak's x at each update, and puts it back at `-range` once x has reached
 * `range`.
 */
#include "ui/widgets/effects/FlowLight.h"

#include "engine/ui/Image.h"

namespace Palwick {

void FlowLight::OnUpdate()
{
    Node& streak = light->GetNode();
    const Vec2 position = streak.AnchoredPosition();
    streak.SetAnchoredPosition(position.x < range ? position + Vec2(speed, 0) : Vec2(-range, 0));
}

} // namespace Palwick
