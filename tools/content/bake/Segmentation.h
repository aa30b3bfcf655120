#pragma once

#include "bake/RegionMap.h"

namespace ContentTool::Baking {

/// No region is too thin to hold a circle of this radius, or it could not hold its number.
constexpr float kSmallestRadius = 5;

/// Divides a drawing with crisp edges into the regions that the player fills. A gradient stays one region, and what
/// is too small to fill goes to its neighbours.
RegionMap Segment(const Image& crisp);

} // namespace ContentTool::Baking
