#include "support/GridLevel.h"

using namespace Palwick;

namespace Testing {

LevelFileData GridLevel(int columns, int rows, int colorCount, int side)
{
    LevelFileData file{.imageWidth = columns * side, .imageHeight = rows * side};
    for (int color = 0; color < colorCount; ++color)
        file.colors.push_back(Color::Hex(0xff0000 >> (color % 3 * 8)).To32());

    for (int id = 0; id < columns * rows; ++id) {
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
        for (int x = 0; x < side; x += LevelFileData::kCellSize) {
            for (int y = 0; y < side; y += LevelFileData::kCellSize)
                file.cells[file.CellKey(left + x, bottom + y)].push_back(id);
        }
    }
    return file;
}

} // namespace Testing
