#pragma once

#include "bake/Point.h"
#include "image/Image.h"

#include <array>
#include <optional>
#include <string>

namespace ContentTool::Baking {

using Triangle = std::array<Point, 3>;

/// From the leftmost to the rightmost x that the triangle reaches between two heights, if it reaches them at all.
std::optional<std::pair<float, float>> SpanBetween(const Triangle& triangle, float low, float high);

/// The lowest and the highest y of the triangle.
std::pair<float, float> HeightsOf(const Triangle& triangle);

struct LevelRegion {
    int colour = 0;
    int numberX = 0;
    int numberY = 0;
    int numberSize = 0;
    std::vector<Point> points;
    /// Three to a triangle.
    std::vector<int> indices;

    std::vector<Triangle> Triangles() const;
};

/// What a level file says. Unlike the images, it has its origin at the bottom left.
struct Level {
    static constexpr int kCellSide = 8;

    int width = 0;
    int height = 0;
    std::vector<Pixel> palette;
    std::vector<LevelRegion> regions;
    /// For each square of the picture, the regions that touch it, in the order that a tap tries them.
    Grid<std::vector<int>> cells;

    size_t TriangleCount() const;

    /// The level file's bytes.
    std::string Encode() const;
    /// What a level file's bytes hold, less its cells.
    static Level Decode(std::string_view bytes);
};

} // namespace ContentTool::Baking
