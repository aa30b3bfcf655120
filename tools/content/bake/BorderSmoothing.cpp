#include "bake/BorderSmoothing.h"

#include <map>
#include <optional>

namespace ContentTool::Baking {

namespace {

constexpr int kSmoothingPasses = 24;
/// How far a point moves towards its neighbours in a pass: little where the drawing shows the edge, and much where
/// the border is only where two regions happened to meet inside a sliver.
constexpr float kSeenSlack = 0.1f;
constexpr float kGuessedSlack = 0.5f;
/// The squared RGB distance below which a blend of two colours says too little.
constexpr int kLeastContrast = 100;

/// Steps this close to a junction see three colours blended, and are not trusted.
constexpr size_t kJunctionSteps = 1;
/// How many points give a border's heading at its end.
constexpr size_t kHeadingPoints = 5;
/// How hard a junction holds to its corner of the grid, against a weight of 1 for each border.
constexpr float kJunctionStiffness = 0.03f;
constexpr float kFurthestJunctionShift = 1.5f;

struct Sample {
    Point point;
    float slack;
};

Point ToPoint(Corner corner)
{
    return {static_cast<float>(corner.x), static_cast<float>(corner.y)};
}

int Along(Pixel from, Pixel to, Pixel colour)
{
    return (colour.r - from.r) * (to.r - from.r) + (colour.g - from.g) * (to.g - from.g) +
        (colour.b - from.b) * (to.b - from.b);
}

/// Where the edge crosses between the two pixels that one step of a staircase divides.
Sample SampleStep(Corner from, Corner to, const Image& crisp, const Image& smooth)
{
    const Corner across = from.x == to.x ? Corner{1, 0} : Corner{0, 1};
    const Corner after = std::min(from, to);
    const Corner before{after.x - across.x, after.y - across.y};
    const Point middle = (ToPoint(from) + ToPoint(to)) * 0.5f;

    const Pixel near = crisp.At(before.x, before.y);
    const Pixel far = crisp.At(after.x, after.y);
    const int contrast = Along(near, far, far);
    if (contrast < kLeastContrast) return {middle, kGuessedSlack};

    const int farInBoth =
        Along(near, far, smooth.At(before.x, before.y)) + Along(near, far, smooth.At(after.x, after.y));
    const float shift = 1 - static_cast<float>(farInBoth) / static_cast<float>(contrast);
    return {middle + ToPoint(across) * std::clamp(shift, -0.6f, 0.6f), kSeenSlack};
}

std::vector<Sample> SampleSteps(const Staircase& staircase, const Image& crisp, const Image& smooth)
{
    std::vector<Sample> samples;
    if (staircase.IsOnFrame()) return samples;
    for (size_t step = kJunctionSteps; step + kJunctionSteps + 1 < staircase.corners.size(); ++step)
        samples.push_back(SampleStep(staircase.corners[step], staircase.corners[step + 1], crisp, smooth));
    return samples;
}

/// The point nearest, by least squares, to the lines along which borders arrive at one corner of the grid. Left on
/// the grid, a junction would put a kink into the curve that passes through it.
class Junction {
public:
    void AddLine(Point through, Point towards)
    {
        const Point heading = towards - through;
        if (Length(heading) < 1) return;
        const Point normal = Point{-heading.y, heading.x} * (1 / Length(heading));
        m_rowX = m_rowX + normal * normal.x;
        m_rowY = m_rowY + normal * normal.y;
        m_pull = m_pull + normal * Dot(normal, through);
    }

    /// From the corner, as the lines are.
    Point Shift() const
    {
        const Point shift = Point{Cross(m_pull, m_rowY), Cross(m_rowX, m_pull)} * (1 / Cross(m_rowX, m_rowY));
        return shift * (kFurthestJunctionShift / std::max(Length(shift), kFurthestJunctionShift));
    }

private:
    Point m_rowX{kJunctionStiffness, 0};
    Point m_rowY{0, kJunctionStiffness};
    Point m_pull;
};

Point Place(Corner corner, const Junction& junction, const Image& image)
{
    const auto shifted = [](int position, float shift, int side) {
        const bool onFrame = position == 0 || position == side;
        return std::clamp(static_cast<float>(position) + (onFrame ? 0 : shift), 0.0f, static_cast<float>(side));
    };
    return {shifted(corner.x, junction.Shift().x, image.width), shifted(corner.y, junction.Shift().y, image.height)};
}

Polyline Relaxed(Point start, const std::vector<Sample>& samples, Point end)
{
    Polyline points{start};
    for (const Sample& sample : samples)
        points.push_back(sample.point);
    points.push_back(end);

    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        Point previous = start;
        for (size_t index = 1; index + 1 < points.size(); ++index) {
            const Point point = points[index];
            points[index] = point + ((previous + points[index + 1]) * 0.5f - point) * samples[index - 1].slack;
            previous = point;
        }
    }
    return points;
}

/// Douglas and Peucker's method.
Polyline Simplified(const Polyline& points, float tolerance)
{
    Polyline kept{points.front()};
    size_t first = 0;
    for (std::vector<size_t> ends{points.size() - 1}; !ends.empty();) {
        std::optional<size_t> furthest;
        float worst = tolerance * tolerance;
        for (size_t index = first + 1; index < ends.back(); ++index) {
            const float distance = SquaredDistanceToSegment(points[index], points[first], points[ends.back()]);
            if (distance <= worst) continue;
            worst = distance;
            furthest = index;
        }
        if (furthest) {
            ends.push_back(*furthest);
        } else {
            first = ends.back();
            ends.pop_back();
            kept.push_back(points[first]);
        }
    }
    return kept;
}

} // namespace

std::vector<Border> SmoothBorders(const std::vector<Staircase>& staircases, const Image& crisp, const Image& smooth)
{
    std::vector<std::vector<Sample>> samples;
    std::map<Corner, Junction> junctions;
    const auto arrive = [&](Corner corner, auto nearest) {
        junctions[corner].AddLine(
            nearest->point - ToPoint(corner), nearest[kHeadingPoints - 1].point - ToPoint(corner));
    };
    for (const Staircase& staircase : staircases) {
        const std::vector<Sample>& steps = samples.emplace_back(SampleSteps(staircase, crisp, smooth));
        if (steps.size() < kHeadingPoints) continue;
        arrive(staircase.corners.front(), steps.begin());
        arrive(staircase.corners.back(), steps.rbegin());
    }

    std::vector<Border> borders;
    for (size_t index = 0; index < staircases.size(); ++index) {
        const Staircase& staircase = staircases[index];
        const Corner from = staircase.corners.front();
        const Corner to = staircase.corners.back();
        borders.push_back({staircase.left, staircase.right, from, to,
            Relaxed(Place(from, junctions[from], crisp), samples[index], Place(to, junctions[to], crisp))});
    }
    return borders;
}

std::vector<Border> Simplified(std::vector<Border> borders, float tolerance)
{
    for (Border& border : borders)
        border.points = Simplified(border.points, tolerance);
    return borders;
}

} // namespace ContentTool::Baking
