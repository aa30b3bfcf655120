#include "bake/LevelAssembly.h"

#include "bake/LevelChecks.h"
#include "bake/Triangulation.h"

namespace ContentTool::Baking {

namespace {

/// How far a mesh may stray from its border, finest first. Even the last stays under the line that is drawn there.
constexpr std::array kTolerances = {0.35f, 0.6f, 1.0f};
/// The longer side of a number's box, in radii of the circle that it must fit.
constexpr float kNumberSizePerRadius = 1.6f;
/// Points lie on a grid this much finer than the pixels, so that they survive being stored from a region's corner.
constexpr float kPointsPerPixel = 32;

std::vector<Border> Snapped(std::vector<Border> borders)
{
    for (Border& border : borders) {
        for (Point& point : border.points)
            point = Point{std::round(point.x * kPointsPerPixel), std::round(point.y * kPointsPerPixel)} *
                (1 / kPointsPerPixel);
    }
    return borders;
}

void SetMeshes(Level& level, const std::vector<Border>& borders)
{
    const std::vector<Outline> outlines = JoinOutlines(borders, static_cast<int>(level.regions.size()));
    for (size_t id = 0; id < outlines.size(); ++id) {
        Mesh mesh = Triangulate(outlines[id]);
        for (Point& point : mesh.points)
            point.y = static_cast<float>(level.height) - point.y;
        level.regions[id].points = std::move(mesh.points);
        level.regions[id].indices = std::move(mesh.indices);
    }
}

int CellOf(float position, int cellCount)
{
    return std::clamp(static_cast<int>(position) / Level::kCellSide, 0, cellCount - 1);
}

void EnterInCells(Grid<std::vector<int>>& cells, int region, const Triangle& triangle)
{
    const auto [low, high] = HeightsOf(triangle);
    for (int row = CellOf(low, cells.height); row <= CellOf(high, cells.height); ++row) {
        const auto bottom = static_cast<float>(row * Level::kCellSide);
        const auto span = SpanBetween(triangle, bottom, bottom + Level::kCellSide);
        if (!span) continue;
        for (int column = CellOf(span->first, cells.width); column <= CellOf(span->second, cells.width); ++column) {
            std::vector<int>& cell = cells.At(column, row);
            if (cell.empty() || cell.back() != region) cell.push_back(region);
        }
    }
}

/// How likely a tap in this cell is to be meant for the region: by its pixels there, and above all by its number.
int ClaimOnCell(const Level& level, const RegionMap& map, int region, int column, int row)
{
    constexpr int kSide = Level::kCellSide;
    const LevelRegion& numbered = level.regions[region];
    int claim = numbered.numberX / kSide == column && numbered.numberY / kSide == row ? kSide * kSide : 0;
    for (int y = row * kSide; y < (row + 1) * kSide; ++y) {
        const int* first = &map.labels.At(column * kSide, level.height - 1 - y);
        claim += static_cast<int>(std::count(first, first + kSide, region));
    }
    return claim;
}

void SetCells(Level& level, const RegionMap& map)
{
    level.cells = {level.width / Level::kCellSide, level.height / Level::kCellSide};
    for (int id = 0; id < map.count; ++id) {
        for (const Triangle& triangle : level.regions[id].Triangles())
            EnterInCells(level.cells, id, triangle);
    }
    for (int row = 0; row < level.cells.height; ++row) {
        for (int column = 0; column < level.cells.width; ++column) {
            std::ranges::sort(level.cells.At(column, row), {},
                [&](int region) { return std::pair(-ClaimOnCell(level, map, region, column, row), region); });
        }
    }
}

} // namespace

Level AssembleLevel(const RegionMap& map, const std::vector<RegionFacts>& regions, const Swatches& swatches,
    const std::vector<Border>& borders)
{
    Level level{.width = map.labels.width, .height = map.labels.height, .palette = swatches.colours};
    for (int id = 0; id < map.count; ++id) {
        level.regions.push_back({.colour = swatches.ofRegion[id],
            .numberX = static_cast<int>(regions[id].deepest.x),
            .numberY = level.height - 1 - static_cast<int>(regions[id].deepest.y),
            .numberSize = static_cast<int>((regions[id].radius - 1) * kNumberSizePerRadius)});
    }
    for (const float tolerance : kTolerances) {
        SetMeshes(level, Snapped(Simplified(borders, tolerance)));
        if (level.TriangleCount() <= kMostTriangles) break;
    }
    SetCells(level, map);
    return level;
}

} // namespace ContentTool::Baking
