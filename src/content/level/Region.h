#pragma once

#include "framework/Prelude.h"

#include <cstdint>

namespace Palwick {

/// A box of pixels; both ends count.
struct RegionBounds {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    constexpr RegionBounds() = default;
    constexpr RegionBounds(int minX, int minY, int maxX, int maxY) : minX(minX), maxX(maxX), minY(minY), maxY(maxY) {}

    // A level file may hold any values, so the sums are made wide.
    constexpr int Width() const { return static_cast<int>(int64_t{maxX} - minX + 1); }
    constexpr int Height() const { return static_cast<int>(int64_t{maxY} - minY + 1); }

    constexpr bool Contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    constexpr bool operator==(const RegionBounds&) const = default;
};

/// One paintable area of a picture. Its indices are as the file gave them: whoever uses one checks it.
struct Region {
    /// The `colorIndex` of a region that needs no colour.
    static constexpr int kNoColor = -1;

    /// Its position among the picture's regions.
    int id = 0;
    int colorIndex = 0;
    RegionBounds bounds;

    /// Where its number is shown, and how large, in picture pixels.
    int numberX = 0;
    int numberY = 0;
    int numberSize = 0;

    /// Relative to the bounds' smallest corner.
    std::vector<Vec2> points;
    /// Indices into `points`, three to a triangle.
    std::vector<int> triangles;
};

} // namespace Palwick
