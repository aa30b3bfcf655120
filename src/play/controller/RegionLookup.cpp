/*
 * Finds the region that a tap is meant for, in one of two ways. The search by colour uses the
 * file's grid of cells and widens to the neighbouring cells, without testing the exact shape. The
 * search under the pixel goes through all regions and tests their triangles. Both pass over
 * regions that are already coloured.
 */
#include "play/controller/RegionLookup.h"

#include "framework/util/Math.h"
#include "play/picture/RegionShape.h"

namespace Palwick {

namespace {

constexpr int kReachInCells = 3;

} // namespace

const Region* FindRegionNear(const LevelFileData& file, const ColoredRegions& colored, int x, int y, int colorIndex)
{
    if (colorIndex < 0) return nullptr;
    const auto findInCell = [&](int key) -> const Region* {
        for (const int id : file.RegionsInCell(key)) {
            const Region* region = key >= 0 ? file.FindRegion(id) : nullptr;
            if (region && region->colorIndex == colorIndex && !colored.Contains(id)) return region;
        }
        return nullptr;
    };
    if (const Region* region = findInCell(file.CellKey(x, y))) return region;

    constexpr int kCell = LevelFileData::kCellSize;
    // The first match wins, and the order is not strictly by distance: three cells up (i 1, j 3)
    // is tried before two cells to the right (i 2, j 1).
    for (int i = 1; i <= kReachInCells; ++i) {
        for (int j = 1; j <= kReachInCells; ++j) {
            const std::pair<int, int> steps[] = {{0, j}, {i, 0}, {i, j}, {-i, j}, {-i, 0}, {0, -j}, {i, -j}, {-i, -j}};
            for (const auto& [right, up] : steps) {
                const int column = x / kCell + right;
                const int row = y / kCell + up;
                if (column < 0 || column >= file.imageWidth / kCell || row < 0 || row >= file.imageHeight / kCell)
                    continue;
                // `CellKey` takes pixels, so the cell is turned back into its corner pixel.
                if (const Region* region = findInCell(file.CellKey(column * kCell, row * kCell))) return region;
            }
        }
    }
    return nullptr;
}

const Region* FindRegionUnder(const LevelFileData& file, const ColoredRegions& colored, int x, int y)
{
    for (const Region& region : file.regions)
        if (IsPixelInRegion(region, x, y) && !colored.Contains(region.id)) return &region;
    return nullptr;
}

bool IsPixelInRegion(const Region& region, int x, int y)
{
    if (!region.bounds.Contains(x, y)) return false;
    // The region's points count from the corner of its bounds. With bounds that start at (100,
    // 50), the pixel (105, 52) is tested as (5, 2).
    const Vec2 point = Vec2(x, y) - Vec2(region.bounds.minX, region.bounds.minY);
    bool isInside = false;
    ForEachTriangle(region, [&](int a, int b, int c) {
        // The walk over the triangles does not stop early, but once one has matched, the rest are
        // no longer tested.
        isInside = isInside || Math::TriangleContainsPoint(point, region.points[a], region.points[b], region.points[c]);
    });
    return isInside;
}

} // namespace Palwick
