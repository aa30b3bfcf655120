#pragma once

#include "bake/RegionMap.h"

namespace ContentTool::Baking {

/// A corner of the pixel grid; (0, 0) is the image's top left.
struct Corner {
    int x = 0;
    int y = 0;

    auto operator<=>(const Corner&) const = default;
};

/// A stretch of border between two regions, stepping along the pixels' sides.
struct Staircase {
    /// As seen on the image, when walking from the first corner to the last.
    int left = kOutside;
    int right = kOutside;
    std::vector<Corner> corners;

    bool IsOnFrame() const { return left == kOutside || right == kOutside; }
};

/// Every border, the image's frame included, exactly once. A staircase ends where three regions meet and where the
/// border turns sharply; around an island with neither, it ends where it began.
std::vector<Staircase> TraceBorders(const RegionMap& map);

} // namespace ContentTool::Baking
