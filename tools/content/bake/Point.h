/*
 * Supplies the plane vector arithmetic for the baking code, from which the distance to a segment
 * is built and left squared, without a root.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ContentTool::Baking {

/// A position or a step, in pixels.
struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

using Polyline = std::vector<Point>;

inline float Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}
inline float Length(Point step)
{
    return std::sqrt(Dot(step, step));
}

// The projection is clamped to the segment's ends. The floor of 1e-9 keeps a segment of no length
// from dividing by zero: `along` is then 0, and the result is the distance to `from`.
inline float SquaredDistanceToSegment(Point point, Point from, Point to)
{
    const Point segment = to - from;
    const float along = std::clamp(Dot(point - from, segment) / std::max(Dot(segment, segment), 1e-9f), 0.0f, 1.0f);
    const Point offset = point - from - segment * along;
    return Dot(offset, offset);
}

} // namespace ContentTool::Baking
