#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float kPi = 3.14159265f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float Length() const { return std::hypot(x, y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Vec2 AsVec2() const { return {width, height}; }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// (x, y) is the bottom-left corner: y points up everywhere in the engine.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// Further out by `margin` on every side.
    constexpr Rect Grown(float margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const
    {
        return Between({std::max(x, other.x), std::max(y, other.y)},
            {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances inwards from a rectangle's edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// Takes points from one node's space to another's: `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    /// `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// One that flattens the plane has no inverse; it gives one that takes every point to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

/// The nine places of a rectangle, as anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Not clamped, and exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

constexpr float Radians(float degrees)
{
    return degrees * kPi / 180;
}

/// Equal but for rounding.
inline bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

} // namespace Engine
