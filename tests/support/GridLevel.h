#pragma once

#include "content/level/LevelFileData.h"

namespace Testing {

/// A level file of squares, numbered row by row from the bottom left, which take the colours in turn: red, green, blue
/// and so on. `side` is in pixels, and a multiple of a cell's.
Palwick::LevelFileData GridLevel(int columns, int rows, int colorCount, int side);

} // namespace Testing
