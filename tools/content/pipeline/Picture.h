#pragma once

#include "bake/Baker.h"
#include "compose/Library.h"

#include <functional>

namespace ContentTool {

/// A picture on its way from its source to the catalogue.
struct Picture {
    LibraryEntry entry;
    std::function<std::string()> draw;
    int side = BakeOptions().side;

    /// Known once it is baked: the cache's folder of its bundles, and what came of it.
    std::string cacheKey;
    int regionCount = 0;
    int colourCount = 0;
    int triangleCount = 0;
};

} // namespace ContentTool
