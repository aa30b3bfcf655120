#pragma once

#include "bake/BorderSmoothing.h"

namespace ContentTool::Baking {

/// A region's outer ring and the rings around its holes.
using Outline = std::vector<Polyline>;

struct Mesh {
    std::vector<Point> points;
    /// Three to a triangle.
    std::vector<int> indices;
};

/// Each region's outline, from the borders that it shares with its neighbours.
std::vector<Outline> JoinOutlines(const std::vector<Border>& borders, int regionCount);

Mesh Triangulate(const Outline& outline);

} // namespace ContentTool::Baking
