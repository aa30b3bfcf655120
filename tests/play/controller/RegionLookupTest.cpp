/*
 * Checks the two ways to find a region from a point: FindRegionNear also looks in the cells around
 * a tap, while FindRegionUnder demands that the point lie within a region's triangles. Both skip
 * coloured regions, and -1 stands for none found.
 */
#include "play/controller/RegionLookup.h"

#include "support/GridLevel.h"

#include <gtest/gtest.h>

namespace Palwick {
namespace {

int IdOf(const Region* region)
{
    return region ? region->id : -1;
}

TEST(RegionLookup, ATapReachesThreeCellsAndStaysInThePicture)
{
    // A region to each cell, and a colour to each region.
    const LevelFileData file = Testing::GridLevel(10, 5, 50, 8);
    // Ids run along the rows and equal the colours. From (4, 4), in column 0 and row 0, region 33
    // is three columns and three rows away and is found, while 4 and 40 are four cells away.
    const struct {
        int x, y, color, found;
    } cases[] = {
        {4, 4, 0, 0},
        {4, 4, 2, 2},
        {4, 4, 33, 33},
        {4, 4, 4, -1},
        {4, 4, 40, -1},
        {4, 4, -1, -1},
        {76, 36, 16, 16},
        // The key above the top row is that of the next column's bottom row.
        {4, 36, 1, -1},
    };
    for (const auto& tap : cases)
        EXPECT_EQ(IdOf(FindRegionNear(file, {}, tap.x, tap.y, tap.color)), tap.found) << "colour " << tap.color;
}

TEST(RegionLookup, TheCellsOwnOrderDecidesAndWhatIsColouredOrNoRegionIsPassedOver)
{
    LevelFileData file = Testing::GridLevel(2, 1, 1, 64);
    std::map<int, std::vector<int>> cells = Testing::CellsOfBoxes(file);
    // Ids 99 and -7 match no region. Region 1 is listed before 0, so it is found first.
    cells[0] = {99, -7, 1, 0};
    file.cells = CellTable(cells);
    ColoredRegions colored;
    for (const int expected : {1, 0, -1}) {
        EXPECT_EQ(IdOf(FindRegionNear(file, colored, 1, 1, 0)), expected);
        colored.Add(expected);
    }
}

TEST(RegionLookup, ALongPressIsExactAndSurvivesDamagedTriangles)
{
    LevelFileData file = Testing::GridLevel(2, 1, 2, 64);
    // Index 4 is beyond the square's four corners, -1 is negative and the last pair is incomplete.
    // Only triangle 0, 1, 2 remains, which holds (120, 10) but not (70, 50).
    file.regions[1].triangles = {0, 2, 4, 0, -1, 3, 0, 1, 2, 0, 2};
    ColoredRegions colored;
    EXPECT_EQ(IdOf(FindRegionUnder(file, colored, 63, 10)), 0);
    EXPECT_EQ(IdOf(FindRegionUnder(file, colored, 120, 10)), 1);
    EXPECT_EQ(IdOf(FindRegionUnder(file, colored, 70, 50)), -1);
    colored.Add(0);
    // Region 1 starts one pixel further on, yet it is not taken instead.
    EXPECT_EQ(IdOf(FindRegionUnder(file, colored, 63, 10)), -1);
}

} // namespace
} // namespace Palwick
