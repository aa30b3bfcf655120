#pragma once

#include "bake/RegionMap.h"

namespace ContentTool::Baking {

/// A picture's palette, in the order of the rainbow, and each region's place in it.
struct Swatches {
    std::vector<Pixel> colours;
    std::vector<int> ofRegion;
};

/// Gives regions whose colours lie within about `spacing` of each other, in Lab, one swatch. The spacing gives way
/// where it would leave more than 40 swatches, or fewer than 8 when the picture has that many to offer.
Swatches ChooseSwatches(const std::vector<RegionFacts>& regions, float spacing);

} // namespace ContentTool::Baking
