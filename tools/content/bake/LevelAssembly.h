#pragma once

#include "bake/BorderSmoothing.h"
#include "bake/Level.h"
#include "bake/Swatches.h"

namespace ContentTool::Baking {

/// Meshes the regions, as finely as the triangle budget allows, places their numbers and indexes them for taps.
Level AssembleLevel(const RegionMap& map, const std::vector<RegionFacts>& regions, const Swatches& swatches,
    const std::vector<Border>& borders);

} // namespace ContentTool::Baking
