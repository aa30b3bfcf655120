#pragma once

#include "content/level/ColoredRegions.h"
#include "content/level/LevelFileData.h"

// From a picture's pixel to one of its uncoloured regions. Each gives null when there is none.
namespace Palwick {

/// A finger is not exact: the region of that colour may lie up to three cells from the tap.
const Region* FindRegionNear(const LevelFileData& file, const ColoredRegions& colored, int x, int y, int colorIndex);
/// The first one, of any colour, that covers the pixel itself.
const Region* FindRegionUnder(const LevelFileData& file, const ColoredRegions& colored, int x, int y);

bool IsPixelInRegion(const Region& region, int x, int y);

} // namespace Palwick
