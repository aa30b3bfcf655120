/*
 * Checks how a level file becomes data and how questions about that data are answered. Files are
 * built as strings of little-endian integers and handed to ParseLevelFileContents, along with
 * damaged ones that must throw. The cell table is also built by hand in several orders, and saved
 * progress is read from JSON. The last fixture puts regions straight into a LevelInfo, past the
 * parser, and compares its answers with a plain walk over them.
 */
#include "content/level/LevelFileParser.h"
#include "content/level/LevelInfo.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <bit>
#include <climits>

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each value gives bits / 8 bytes, lowest first, and higher bits are dropped: 300 in 32 bits is 2C
// 01 00 00.
std::string Numbers(std::initializer_list<int> values, int bits)
{
    std::string bytes;
    for (const int value : values)
        for (int shift = 0; shift < bits; shift += 8)
            bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string Ints(std::initializer_list<int> values)
{
    return Numbers(values, 32);
}

/// The finer table's counts and entries.
std::string Shorts(std::initializer_list<int> values)
{
    return Numbers(values, 16);
}

std::string SmallFile()
{
    const int half = std::bit_cast<int>(0.5f);
    // In order: the picture's size, one colour, the region count, two regions, and one cell with
    // key 2 and entries 1 and 77. The width of 0, the point count of -5 and the triangle index 99
    // beside two points are all input that the parser has to take.
    return Ints({64, 20}) + Ints({1, 300, 256, -1}) + Ints({2}) +
        Ints({0, 5, 7, 1, 3, 6, 8, 11, 2, half, 0, 0, half, 3, 0, 1, 99}) + Ints({-1, 5, 7, 0, 1, 0, 0, 4, -5, 0}) +
        Ints({1, 2, 2, 1, 77});
}

TEST(LevelFile, EverySectionIsStoredAsRead)
{
    const LevelFileData data = ParseLevelFileContents(SmallFile());
    // Colour parts keep their low byte: 300 is 44, 256 is 0 and -1 is 255.
    EXPECT_THAT(data.colors, ElementsAre(Color32{44, 0, 255, 255}));
    ASSERT_EQ(data.regions.size(), 2u);
    // The file gives 5, 7, 1, 3 as corner and size, while the bounds hold the last column and row
    // inside: 5 + 1 - 1 = 5 and 7 + 3 - 1 = 9.
    EXPECT_EQ(data.regions[0].bounds, RegionBounds(5, 7, 5, 9));
    EXPECT_EQ(Vec2(data.regions[0].numberX, data.regions[0].numberY), Vec2(6, 8));
    EXPECT_THAT(data.regions[0].points, ElementsAre(Vec2(0.5f, 0), Vec2(0, 0.5f)));
    EXPECT_THAT(data.regions[0].triangles, ElementsAre(0, 1, 99));
    EXPECT_EQ(data.regions[1].id, 1);
    EXPECT_EQ(data.regions[1].bounds.Width(), 0);
    EXPECT_THAT(data.numSizes, ElementsAre(11, 4));

    // A height that is no multiple of the cell size makes two cells share a key.
    EXPECT_EQ(data.CellKey(0, 16), data.CellKey(8, 0));
    // With cells of 8, the height 20 holds two whole rows, so (0, 16) gives 0 * 2 + 2 and (8, 0)
    // gives 1 * 2 + 0, key 2 for both. Entries are not checked against the regions, so whoever
    // looks up 77 must expect null.
    EXPECT_THAT(data.RegionsInCell(data.CellKey(8, 0)), ElementsAre(1, 77));
    EXPECT_EQ(data.FindRegion(77), nullptr);
}

TEST(LevelFile, TheFinerTableIsReadOnlyAfterItsMarker)
{
    const LevelFileData fine =
        ParseLevelFileContents(SmallFile() + Ints({1, 4, 1, 9}) + std::string("\1\0\xff\xff", 4));
    // After the marker 1 come the cell size 4 and one cell with key 9, whose count and entries
    // take 16 bits each: FF FF reads as 65535 and not as -1.
    EXPECT_EQ(fine.cellSize, 4);
    EXPECT_THAT(fine.smallCells.value().Find(9), ElementsAre(65535));
    EXPECT_FALSE(ParseLevelFileContents(SmallFile() + Ints({7}) + "x").smallCells);
}

TEST(LevelFile, TruncatedAndHostileFilesAreRefused)
{
    const std::string whole = SmallFile();
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(ParseLevelFileContents(whole.substr(0, size)), Error) << size;

    // Two spare bytes are too few for a marker. The other files claim counts that are negative or
    // far beyond the bytes that follow, or list cell 5 twice.
    for (const std::string& file : {whole + "xy", Ints({8, 8, -1, 0, 0}), Ints({8, 8, INT_MAX}),
             Ints({8, 8, 0, INT_MAX}), Ints({8, 8, 0, 1, 0, INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0, 0, 0, INT_MAX}),
             Ints({8, 8, 0, 0, INT_MAX}), Ints({8, 8, 0, 0, 2, 5, 0, 5, 0})})
        EXPECT_THROW(ParseLevelFileContents(file), Error);
}

TEST(LevelFile, ACellThatComesTwiceAnywhereIsRefused)
{
    // A picture without colours or regions, then its cells: a count, and each cell's key, count and entries.
    const std::string head = Ints({8, 8, 0, 0});
    // No coarse cells, the marker 1, a cell size of 4 and three cells: 5 with nothing, 1 with the
    // entry 7, then 5 again.
    const std::string finer =
        Ints({0, 1, 4, 3, 5}) + Shorts({0}) + Ints({1}) + Shorts({1, 7}) + Ints({5}) + Shorts({0});
    for (const std::string& cells :
        {Ints({2, 5, 0, 5, 0}), Ints({3, 5, 0, 7, 0, 5, 0}), Ints({4, 5, 1, 9, -2, 0, 8, 0, 5, 0}), finer})
        EXPECT_THAT(
            [&] { ParseLevelFileContents(head + cells); }, ThrowsMessage<Error>(HasSubstr("cell 5 comes twice")));
}

TEST(CellTable, CellsInAnyOrderGiveTheSameLookups)
{
    const std::vector<std::pair<int, std::vector<int>>> listed = {
        {INT_MIN, {3}}, {-4, {}}, {0, {9, 1, 9}}, {7, {2}}, {8, {-1, 5}}, {INT_MAX, {6}}};
    for (const std::vector<int>& order : {std::vector{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 5, 0, 4, 1, 3}}) {
        CellTable::Builder builder;
        for (const int cell : order) {
            builder.AddCell(listed[cell].first);
            for (const int id : listed[cell].second)
                builder.AddId(id);
        }
        const CellTable table = std::move(builder).Build();
        for (const auto& [key, ids] : listed)
            EXPECT_THAT(table.Find(key), ElementsAreArray(ids)) << key;
        // These keys lie right beside stored ones, so a search that ends one place off would show.
        for (const int key : {INT_MIN + 1, -5, -1, 1, 6, 9, INT_MAX - 1})
            EXPECT_TRUE(table.Find(key).empty()) << key;
    }
    EXPECT_TRUE(CellTable().Find(0).empty());
}

TEST(SavedProgress, KeepsTheColouringOrderAndSurvivesDamage)
{
    LevelSaveData record;
    record.FromJson(Json::Parse(R"({"colored_regions":"7;;3;x;7;12","used_time":9,"firstStartTime":5.9})").value());
    // Empty and non-numeric parts and the second 7 are dropped, 5.9 is cut to 5, and fields that
    // the input lacks are written with their defaults.
    EXPECT_EQ(record.ToJson().Text(),
        R"({"colored_regions":"7;3;12","play_time":0,"used_time":9,"useHintCount":0,"useBrushCount":0,)"
        R"("firstStartTime":5,"specPackageColorIndex":-1,"watchedPackageAd":0})");

    record.FromJson("no object");
    EXPECT_TRUE(record.coloredRegions.IsEmpty());
}

class ColorQueryTest : public Testing::EngineTest {
protected:
    void Load(int paletteSize, const std::vector<int>& regionColors)
    {
        LevelFileData file;
        file.colors.resize(paletteSize);
        for (int id = 0; id < std::ssize(regionColors); ++id)
            file.regions.push_back({.id = id, .colorIndex = regionColors[id], .numberSize = Random::S().Range(0, 4)});
        m_level.SetFileData(std::make_shared<LevelFileData>(std::move(file)));
    }

    // Works out the expected answers the slow way. Among equal number sizes the earlier region is
    // the smallest. The place is that of the first coloured region in file order, not of the one
    // coloured first: with regions 0 and 2 coloured in the order 2, 0, it is 1. A colour without
    // regions is complete, with progress 0.
    void ExpectTheAnswersOfAFullWalk(int color)
    {
        const std::vector<int>& order = m_level.SaveData().coloredRegions.InOrder();
        int all = 0, colored = 0, place = -1;
        const Region* smallest = nullptr;
        for (const Region& region : m_level.FileData()->regions) {
            if (region.colorIndex != color) continue;
            ++all;
            if (const auto at = std::ranges::find(order, region.id); at != order.end()) {
                if (colored++ == 0) place = static_cast<int>(at - order.begin());
            } else if (!smallest || region.numberSize < smallest->numberSize) {
                smallest = &region;
            }
        }
        EXPECT_EQ(m_level.IsColorComplete(color), colored == all);
        EXPECT_FLOAT_EQ(m_level.GetColorProgress(color), all ? float(colored) / all : 0);
        EXPECT_EQ(m_level.ColorIndexToOrder(color), place);
        EXPECT_EQ(m_level.GetSmallestUncoloredRegion(color), smallest ? smallest->id : -1);
    }

    LevelInfo m_level;
};

TEST_F(ColorQueryTest, TheCountsAgreeWithAFullWalkThroughFillsAndWipes)
{
    Load(4, {0, 1, 0, -1, 2, 0, 1, 2, 2, 0});
    for (int step = 0; step < 400; ++step) {
        ColoredRegions& colored = m_level.SaveData().coloredRegions;
        if (step % 50 == 0) colored.Clear();
        colored.Add(Random::S().Range(-1, 12));
        // Up to three steps go by between two checks, so the counts must catch up over several
        // changes. Clear falls on steps with a check, such as 150, and without one, such as 50.
        if (step % 3 != 0) continue;
        for (int color = 0; color < 5; ++color)
            ExpectTheAnswersOfAFullWalk(color);
    }
}

TEST_F(ColorQueryTest, RegionsWithoutAColourAndStrangeIdsDoNotCount)
{
    m_level.configData.SetConfigData(Json::MakeObject({{"allRegionCount", 4}}));
    Load(2, {0, -1, -2, 1});
    EXPECT_EQ(m_level.AllRegionCount(), 3);
    for (const int id : {0, 1, 99})
        m_level.SaveData().coloredRegions.Add(id);
    // Three ids are in the list, as many as AllRegionCount gives, but 99 names no region and must
    // not make up the number.
    EXPECT_FALSE(m_level.AllRegionsColored());
    EXPECT_EQ(m_level.CompletedColorCount(), 1);
    m_level.SaveData().coloredRegions.Add(3);
    EXPECT_TRUE(m_level.AllRegionsColored());
}

TEST_F(ColorQueryTest, TheGuardIsTheLargerOfPaletteAndRegionCount)
{
    EXPECT_FALSE(m_level.IsColorComplete(0));
    EXPECT_TRUE(Logged("LevelFileData has not been loaded."));

    // With one region and a palette of five, the palette lets colour 4 through, while 5 is beyond
    // both.
    Load(5, {4});
    EXPECT_EQ(m_level.GetSmallestUncoloredRegion(4), 0);
    EXPECT_FALSE(m_level.IsColorComplete(5));
    EXPECT_TRUE(Logged("Given colorIndex (5) is out of bounds for the regions list of size 1."));
}

} // namespace
} // namespace Palwick
