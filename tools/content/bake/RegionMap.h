#pragma once

#include "bake/Point.h"
#include "image/Image.h"

namespace ContentTool::Baking {

/// What lies beyond the image's edge, in a region's place.
constexpr int kOutside = -1;

/// The region, from 0 to `count` - 1, that each pixel belongs to.
struct RegionMap {
    Grid<int> labels;
    int count = 0;

    int RegionAt(int x, int y) const { return labels.Contains(x, y) ? labels.At(x, y) : kOutside; }
};

struct RegionFacts {
    int area = 0;
    Pixel meanColour;
    /// Of the largest circle that fits inside.
    float radius = 0;
    /// The pixel at that circle's centre; of several such, the one nearest the region's middle.
    Point deepest;
};

std::vector<RegionFacts> MeasureRegions(const RegionMap& map, const Image& image);

} // namespace ContentTool::Baking
