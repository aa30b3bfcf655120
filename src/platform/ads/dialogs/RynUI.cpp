/*
 * Projects two opposite corners of a node onto the screen.
 */
#include "platform/ads/dialogs/RynUI.h"

#include "engine/ui/Canvas.h"

using namespace Engine;

Rect RynUI::ToScreenRect(const Node& node)
{
    const Rect world = node.WorldRect();
    const Vec2 bottomLeft = WorldToScreen(world.Min());
    const Vec2 topRight = WorldToScreen(world.Max());
    // Corners (10, 20) and (110, 70) give {10, 70, 100, 50}.
    return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}
