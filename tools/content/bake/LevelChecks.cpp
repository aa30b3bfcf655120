/*
 * Refuses a level that has too many triangles, leaves part of the picture bare, puts a number
 * where it cannot be seen or tapped, or offers a colour that nothing uses. Each check throws at
 * the first failure. The cells must be filled in, which Level::Decode does not do.
 */
#include "bake/LevelChecks.h"

#include "support/Refusal.h"

namespace ContentTool::Baking {

namespace {

/// In pixels: what rounding may leave between two triangles.
constexpr float kHairline = 0.01f;

// Samples each pixel row along its middle: collects the spans that triangles cover there, then
// sweeps them from left to right.
void CheckCover(const Level& level)
{
    std::vector<std::vector<std::pair<float, float>>> rows(level.height);
    for (const LevelRegion& region : level.regions) {
        for (const Triangle& triangle : region.Triangles()) {
            const auto [low, high] = HeightsOf(triangle);
            // A triangle touching the top edge has a height equal to the level's, one past the
            // last row.
            const int last = std::min(static_cast<int>(high), level.height - 1);
            for (int row = std::max(static_cast<int>(low), 0); row <= last; ++row) {
                const float middle = static_cast<float>(row) + 0.5f;
                // Along a nearly level edge, a hairline up or down is a long way across.
                if (const auto span = SpanBetween(triangle, middle - kHairline, middle + kHairline))
                    rows[row].push_back(*span);
            }
        }
    }

    for (int row = 0; row < level.height; ++row) {
        std::ranges::sort(rows[row]);
        float covered = 0;
        for (const auto& [left, right] : rows[row]) {
            // Spans come sorted by their left end, so once one starts too far right, all later
            // ones do too and `covered` stays at the gap. In a width of 10, spans 0 to 4, 3 to 6
            // and 7 to 10 stop at 6, which the refusal names.
            if (left <= covered + kHairline) covered = std::max(covered, right);
        }
        if (covered + kHairline < static_cast<float>(level.width))
            throw Refusal("the triangles leave a gap at ({:.0f}, {})", covered, row);
    }
}

bool HoldsItsNumber(const LevelRegion& region)
{
    const auto x = static_cast<float>(region.numberX);
    const auto y = static_cast<float>(region.numberY);
    return std::ranges::any_of(region.Triangles(), [&](const Triangle& triangle) {
        // A band of no height: the cut through the triangle exactly at the number's y.
        const auto span = SpanBetween(triangle, y, y);
        return span && span->first <= x && x <= span->second;
    });
}

void CheckNumbers(const Level& level)
{
    for (int id = 0; id < std::ssize(level.regions); ++id) {
        const LevelRegion& region = level.regions[id];
        if (!HoldsItsNumber(region))
            throw Refusal("the number at ({}, {}) lies outside its region", region.numberX, region.numberY);
        const auto& cell = level.cells.At(region.numberX / Level::kCellSide, region.numberY / Level::kCellSide);
        if (std::ranges::find(cell, id) == cell.end())
            throw Refusal("a tap on the number at ({}, {}) misses its region", region.numberX, region.numberY);
    }
}

void CheckColours(const Level& level)
{
    for (int colour = 0; colour < std::ssize(level.palette); ++colour) {
        // Regions count colours from 0, the message from 1.
        if (std::ranges::count(level.regions, colour, &LevelRegion::colour) == 0)
            throw Refusal("colour {} has no region", colour + 1);
    }
}

} // namespace

void CheckLevel(const Level& level)
{
    if (level.TriangleCount() > kMostTriangles) {
        throw Refusal("too detailed: its {} regions take {} triangles, and {} is the most", level.regions.size(),
            level.TriangleCount(), kMostTriangles);
    }
    CheckCover(level);
    CheckNumbers(level);
    CheckColours(level);
}

} // namespace ContentTool::Baking
