/*
 * Keeps a two-dimensional table in one vector, so that a whole row, or the whole table, can be
 * handled as one run of memory.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace ContentTool {

/// A value per pixel, in rows from the top.
template <typename Value>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Value> values;

    Grid() = default;
    Grid(int columns, int rows, Value fill = {})
        : width(columns), height(rows), values(static_cast<size_t>(columns) * rows, fill)
    {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Does no range check, so the position must satisfy Contains. In a grid 10 wide, (3, 2) is
    // value 23.
    Value& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    const Value& At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

} // namespace ContentTool
