/*
 * Finds the node under a touch by walking the drawing order backwards, so that whatever is drawn
 * last is asked first.
 */
#include "engine/ui/TouchArea.h"

#include "engine/core/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Stacking.h"

namespace Engine {

namespace {

bool Catches(const Placement& placement, Vec2 position)
{
    if (!placement.blocksTouches || !placement.clip.Contains(position)) return false;
    const TouchArea* area = placement.node->Find<TouchArea>();
    // A node scaled to zero has no inverse; `isnormal` turns that away, and infinities and NaN
    // too.
    if (!area || !area->IsEnabled() || !std::isnormal(placement.toPixels.Determinant())) return false;
    // The margin is added in the node's own units, so it scales with the node.
    return placement.node->LocalRect().Grown(area->margin).Contains(placement.toPixels.Inverse() * position);
}

} // namespace

Node* HitTest(Vec2 screenPosition)
{
    const std::vector<Placement> stack = StackScreen(App().Options().size);
    const auto hit = std::find_if(
        stack.rbegin(), stack.rend(), [&](const Placement& placement) { return Catches(placement, screenPosition); });
    return hit == stack.rend() ? nullptr : hit->node;
}

} // namespace Engine
