#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ContentTool::Compose {

/// Pictures are drawn in a square of this side, y down. Angles are degrees, clockwise from straight up.
constexpr double kSide = 1000;
constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

using Outline = std::vector<Point>;

constexpr Point kCentre{kSide / 2, kSide / 2};

/// A rolling line across the picture: the crest of a hill, a wave, a band of sky.
struct Wave {
    double y = 0;
    double height = 0;
    double length = kSide;
    double phase = 0;

    double At(double x) const { return y + height * std::sin(phase + 2 * kPi * x / length); }
    Outline Between(double left, double right) const;
    /// Everything from the line down.
    Outline Below() const;
};

Point Polar(Point centre, double radius, double angle);
Point Lerp(Point from, Point to, double share);
Point Middle(const Outline& outline);
Outline Shrunk(const Outline& outline, double factor);

/// A slice of a ring.
Outline Sector(Point centre, double inner, double outer, double from, double to);
Outline Star(Point centre, double outer, double inner, int points, double turn = 0);
/// A disc whose rim is `count` round bumps.
Outline Scalloped(Point centre, double radius, double depth, int count);
Outline Heart(Point centre, double width);

/// The cells of the points nearest to each site, covering the picture.
std::vector<Outline> Voronoi(const std::vector<Point>& sites);

/// SVG path data for the closed outline.
std::string PathOf(const Outline& outline);

} // namespace ContentTool::Compose
