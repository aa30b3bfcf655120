/*
 * Makes level data in memory, without a picture to start from. The cell table is built last, from
 * the boxes of the finished regions.
 */
#include "support/GridLevel.h"

using namespace Palwick;

namespace Testing {

LevelFileData GridLevel(int columns, int rows, int colorCount, int side)
{
    LevelFileData file{.imageWidth = columns * side, .imageHeight = rows * side};
    // The shift is 0, 8 or 16 bits: 0xff0000, 0x00ff00, 0x0000ff. A fourth colour is red again,
    // under an index of its own.
    for (int color = 0; color < colorCount; ++color)
        file.colors.push_back(Color::Hex(0xff0000 >> (color % 3 * 8)).To32());

    for (int id = 0; id < columns * rows; ++id) {
        // With 3 columns and a side of 20, id 4 is in column 1 of row 1, and its box runs from 20
        // to 39 both ways, as the upper bounds are inclusive.
        const int left = id % columns * side;
        const int bottom = id / columns * side;
        file.regions.push_back({.id = id,
            .colorIndex = id % colorCount,
            .bounds = {left, bottom, left + side - 1, bottom + side - 1},
            .numberX = left + side / 2,
            .numberY = bottom + side / 2,
            .numberSize = side / 2,
            .points = {{0, 0}, {side, 0}, {side, side}, {0, side}},
            .triangles = {0, 1, 2, 0, 2, 3}});
        file.numSizes.push_back(side / 2);
    }
    file.cells = CellTable(CellsOfBoxes(file));
    return file;
}

std::map<int, std::vector<int>> CellsOfBoxes(const LevelFileData& file)
{
    std::map<int, std::vector<int>> cells;
    for (const Region& region : file.regions) {
        const RegionBounds& box = region.bounds;
        // Steps start at the box's corner, so they meet every cell once only if boxes begin on a
        // cell's edge.
        for (int x = box.minX; x <= box.maxX; x += LevelFileData::kCellSize) {
            for (int y = box.minY; y <= box.maxY; y += LevelFileData::kCellSize)
                cells[file.CellKey(x, y)].push_back(region.id);
        }
    }
    return cells;
}

} // namespace Testing
