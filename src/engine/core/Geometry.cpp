/*
 * Inverts a 2D transform and finds the upright box around a transformed rectangle.
 */
#include "engine/core/Geometry.h"

namespace Engine {

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    // Also catches NaN, infinite and subnormal determinants, which would spoil the division.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Uses the axes just computed: with scale 2 and origin (10, 0), the new origin is (-5, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 center = *this * rect.Center();
    const Vec2 across = xAxis * (rect.width / 2);
    const Vec2 up = yAxis * (rect.height / 2);
    const Vec2 reach(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    return Rect::Between(center - reach, center + reach);
}

} // namespace Engine
