#pragma once

#include "content/level/LevelFileData.h"

#include <map>

namespace Testing {

/// A level file of squares, numbered row by row from the bottom left, which take the colours in turn: red, green, blue
/// and so on. `side` is in pixels, and a multiple of a cell's.
Palwick::LevelFileData GridLevel(int columns, int rows, int colorCount, int side);

/// The cells that each region's box covers, each listing its regions in order of id: those of a `GridLevel`, for a
/// test to change before it builds its own table.
std::map<int, std::vector<int>> CellsOfBoxes(const Palwick::LevelFileData& file);

} // namespace Testing
