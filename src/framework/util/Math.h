#pragma once

#include "engine/core/Geometry.h"

/// Point-in-shape tests. Edges count as inside.
namespace Palwick::Math {

constexpr bool RectangleContainsPoint(Engine::Vec2 point, float minX, float minY, float maxX, float maxY)
{
    return minX <= point.x && point.x <= maxX && minY <= point.y && point.y <= maxY;
}

constexpr bool TriangleContainsPoint(Engine::Vec2 point, Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c)
{
    // Without the box, a triangle with no area would hold the whole of its line.
    const auto [minX, maxX] = std::minmax({a.x, b.x, c.x});
    const auto [minY, maxY] = std::minmax({a.y, b.y, c.y});
    if (!RectangleContainsPoint(point, minX, minY, maxX, maxY)) return false;

    const auto side = [point](Engine::Vec2 q, Engine::Vec2 r) {
        return (point.x - r.x) * (q.y - r.y) - (q.x - r.x) * (point.y - r.y);
    };
    const auto [least, greatest] = std::minmax({side(a, b), side(b, c), side(c, a)});
    return least >= 0 || greatest <= 0;
}

} // namespace Palwick::Math
