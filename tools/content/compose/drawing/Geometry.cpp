/*
 * Computes outlines as lists of points and turns them into SVG path data. Curves are sampled into
 * straight pieces, and the closing edge from the last point to the first is implied, so full loops
 * such as stars and hearts do not repeat their first point. Voronoi cells come from cutting an
 * oversized square down, one rival at a time.
 */
#include "compose/drawing/Geometry.h"

#include <fmt/format.h>

#include <algorithm>

namespace ContentTool::Compose {
namespace {

/// Curves become straight pieces about this long.
constexpr double kStep = 8;
/// Shapes that fill the picture reach this far beyond it.
constexpr double kBleed = 16;

int Steps(double length)
{
    // Takes the absolute value because Sector walks its inner arc backwards, with a negative
    // length. A length of 100 gives 12 pieces, and a tiny one still gives 2.
    return std::max(2, static_cast<int>(std::abs(length) / kStep));
}

/// The part of a convex cell that is nearer to `site` than to `rival`.
Outline NearerPart(const Outline& cell, Point site, Point rival)
{
    const Point middle = Lerp(site, rival, 0.5);
    const auto side = [&](Point p) {
        // Negative on the site's side of the bisector, zero on it and positive beyond, growing
        // evenly with distance.
        return (p.x - middle.x) * (rival.x - site.x) + (p.y - middle.y) * (rival.y - site.y);
    };
    Outline kept;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Point from = cell[i];
        const Point to = cell[(i + 1) % cell.size()];
        if (side(from) <= 0) kept.push_back(from);
        // An edge that crosses the bisector adds the crossing point. With sides of -30 and 10 the
        // share is -30 / -40, or 0.75 of the way. Exactly one end is positive here, so the divisor
        // is never zero.
        if ((side(from) <= 0) != (side(to) <= 0)) kept.push_back(Lerp(from, to, side(from) / (side(from) - side(to))));
    }
    return kept;
}

} // namespace

Outline Wave::Between(double left, double right) const
{
    Outline line;
    const int steps = Steps(right - left);
    for (int i = 0; i <= steps; ++i) {
        const double x = std::lerp(left, right, 1.0 * i / steps);
        line.push_back({x, At(x)});
    }
    return line;
}

Outline Wave::Below() const
{
    Outline outline = Between(-kBleed, kSide + kBleed);
    outline.push_back({kSide + kBleed, kSide + kBleed});
    outline.push_back({-kBleed, kSide + kBleed});
    return outline;
}

Point Polar(Point centre, double radius, double angle)
{
    const double radians = angle * kPi / 180;
    return centre + Point{std::sin(radians), -std::cos(radians)} * radius;
}

Point Lerp(Point from, Point to, double share)
{
    return from + (to - from) * share;
}

// The mean of the corners, not of the area. The outline needs at least one point.
Point Middle(const Outline& outline)
{
    Point sum;
    for (const Point point : outline)
        sum = sum + point;
    return sum * (1.0 / static_cast<double>(outline.size()));
}

Outline Shrunk(const Outline& outline, double factor)
{
    const Point middle = Middle(outline);
    Outline shrunk;
    for (const Point point : outline)
        shrunk.push_back(Lerp(middle, point, factor));
    return shrunk;
}

Outline Sector(Point centre, double inner, double outer, double from, double to)
{
    Outline outline;
    const auto arc = [&](double radius, double start, double end) {
        const int steps = Steps(radius * (end - start) * kPi / 180);
        for (int i = 0; i <= steps; ++i)
            outline.push_back(Polar(centre, radius, std::lerp(start, end, 1.0 * i / steps)));
    };
    arc(outer, from, to);
    // Going back along the inner arc joins both rims into one closed loop.
    arc(inner, to, from);
    return outline;
}

Outline Star(Point centre, double outer, double inner, int points, double turn)
{
    Outline outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(Polar(centre, i % 2 ? inner : outer, turn + 180.0 * i / points));
    return outline;
}

Outline Scalloped(Point centre, double radius, double depth, int count)
{
    constexpr int kStepsPerBump = 14;
    Outline outline;
    for (int i = 0; i < count * kStepsPerBump; ++i) {
        // Zero at every 14th step, where the rim dips by the full depth, and 1 halfway between,
        // where it reaches the radius. A depth of 0 gives a plain disc.
        const double bump = std::abs(std::sin(kPi * i / kStepsPerBump));
        outline.push_back(Polar(centre, radius - depth * (1 - bump), 360.0 * i / (count * kStepsPerBump)));
    }
    return outline;
}

Outline Heart(Point centre, double width)
{
    constexpr int kSteps = 160;
    Outline outline;
    for (int i = 0; i < kSteps; ++i) {
        const double t = 2 * kPi * i / kSteps;
        // The absolute value keeps the fractional power defined for negative sines, while the
        // plain sine in front keeps the sign. The result spans -16 to 16, hence the division of
        // the width by 32.
        const double across = 16 * std::sin(t) * std::pow(std::abs(std::sin(t)), 1.4);
        const double up = 13 * std::cos(t) - 4.6 * std::cos(2 * t) - 2 * std::cos(3 * t) - 0.4 * std::cos(4 * t);
        outline.push_back(centre + Point{across, -up - 1} * (width / 32));
    }
    return outline;
}

std::vector<Outline> Voronoi(const std::vector<Point>& sites)
{
    constexpr double kFar = kSide + kBleed;
    std::vector<Outline> cells;
    for (const Point& site : sites) {
        Outline cell{{-kBleed, -kBleed}, {kFar, -kBleed}, {kFar, kFar}, {-kBleed, kFar}};
        // Rivals 500 or more away are skipped: their bisector lies at least 250 from the site, so
        // it cannot cut a cell that nearer rivals already hold within that distance.
        for (const Point& rival : sites)
            if (&rival != &site && (rival - site).Length() < kSide / 2) cell = NearerPart(cell, site, rival);
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::string PathOf(const Outline& outline)
{
    std::string path;
    // Pairs after the first M count as lines in SVG, so a space is enough between them.
    for (const Point point : outline)
        path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? 'M' : ' ', point.x, point.y);
    return path.empty() ? path : path + 'Z';
}

} // namespace ContentTool::Compose
