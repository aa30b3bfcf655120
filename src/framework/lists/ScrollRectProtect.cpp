/*
 * Clamps the scroll position to between 0 and 1 on both axes at each update, writing it only if it
 * strayed.
 */
#include "framework/lists/ScrollRectProtect.h"

#include "engine/ui/ScrollView.h"

namespace Zeltor {

void ScrollRectProtect::OnUpdate()
{
    ScrollView& scroll = GetNode().Get<ScrollView>();
    const Vec2 position = scroll.NormalizedPosition();
    const Vec2 inRange(Clamp01(position.x), Clamp01(position.y));
    if (inRange != position) scroll.SetNormalizedPosition(inRange);
}

} // namespace Zeltor
