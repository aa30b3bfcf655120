#pragma once

#include "content/level/CellTable.h"
#include "content/level/Region.h"

#include <optional>

namespace Palwick {

/// A parsed level file: a picture's palette, its regions, and the cells that tell which regions a tap may have hit.
/// It never changes once it is parsed, and its `LevelInfo` holds it while the picture is loaded.
struct LevelFileData {
    /// The side of the squares that `cells` lists, in pixels.
    static constexpr int kCellSize = 8;

    /// The key of the cell that holds a pixel.
    int CellKey(int x, int y) const
    {
        return static_cast<int>(int64_t{imageHeight / kCellSize} * (x / kCellSize) + y / kCellSize);
    }

    /// The ids listed for a cell; none when the file does not list it.
    std::span<const int> RegionsInCell(int key) const { return cells.Find(key); }

    /// Null when the id names no region.
    const Region* FindRegion(int id) const { return id >= 0 && id < std::ssize(regions) ? &regions[id] : nullptr; }

    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<Color32> colors;
    std::vector<Region> regions;
    CellTable cells;
    /// Every region's `numberSize`, in order.
    std::vector<int> numSizes;

    /// The finer table that some files carry, and the side of its cells. Taps are resolved without it.
    std::optional<CellTable> smallCells;
    int cellSize = kCellSize;
};

} // namespace Palwick
