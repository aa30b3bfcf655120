#include "play/picture/RegionMap.h"

#include "content/level/LevelFileData.h"
#include "engine/render/gl/TextureStorage.h"
#include "support/EngineTest.h"
#include "support/GridLevel.h"

namespace Palwick {
namespace {

using Testing::GridLevel;

class RegionMapTest : public Testing::EngineTest {
protected:
    static int IdAt(const Bitmap& ids, int x, int y) { return ids.At(x, y).r + 256 * ids.At(x, y).g; }
};

TEST_F(RegionMapTest, EachPixelTakesTheRegionOverItsCentreAndTheRestTheIdAfterTheLast)
{
    // Two squares, each of two triangles, and a triangle that leaves half of the third square bare.
    LevelFileData file = GridLevel(3, 1, 1, 8);
    file.regions[2].triangles = {0, 1, 2};
    RegionMap map(file);
    EXPECT_EQ(map.Regions().GetTexels(), Texels::DataBytes);
    const Bitmap ids = map.Regions().Pixels();
    ASSERT_EQ(ids.size, (PixelSize{24, 8}));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The triangle from (16, 0) through (24, 0) to (24, 8) holds the centres on and right of its left edge.
            const int expected = x < 16 ? x / 8 : x - 16 >= y ? 2 : 3;
            EXPECT_EQ(IdAt(ids, x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(RegionMapTest, IdsTakeTwoBytesOnlyWhereOneWillNotDo)
{
    for (const auto& [columns, texels] : {std::pair(15, Texels::DataBytes), {16, Texels::DataPairs}}) {
        // 255 regions and the id after them fit in a byte; 256 do not.
        RegionMap map(GridLevel(columns, columns == 15 ? 17 : 16, 1, 1));
        EXPECT_EQ(map.Regions().GetTexels(), texels);
        const Bitmap ids = map.Regions().Pixels();
        EXPECT_EQ(IdAt(ids, ids.size.width - 1, ids.size.height - 1), columns == 15 ? 254 : 255);
    }

    LevelFileData tooMany = GridLevel(2, 1, 1, 8);
    tooMany.regions.resize(RegionMap::kMostRegions + 1);
    LevelFileData blank = GridLevel(1, 1, 1, 8);
    blank.imageWidth = 0;
    EXPECT_TRUE(RegionMap::Fits(GridLevel(2, 1, 1, 8)));
    EXPECT_FALSE(RegionMap::Fits(tooMany));
    EXPECT_FALSE(RegionMap::Fits(blank));
}

TEST_F(RegionMapTest, ALookIsOneTexelThatReachesTheCardWithTheNextSend)
{
    RegionMap map(GridLevel(20, 20, 1, 1));
    TextureStorage::Of(map.Looks());
    ASSERT_EQ(map.Looks().Size(), (PixelSize{256, 2}));
    EXPECT_EQ(map.Looks().Pixels().At(300 % 256, 1), (Color32{0, 0, 0, 0}));

    map.SetLook(300, {.isOwn = true, .color = {10, 20, 30, 255}, .pattern = 0.5f});
    map.SetLook(7, {.pattern = 1});
    map.SetLook(-1, {.isOwn = true});
    map.SetLook(999, {.isOwn = true});
    EXPECT_EQ(map.Looks().Pixels().At(300 % 256, 1), (Color32{0, 0, 0, 0}));
    map.SendChanges();
    const Bitmap looks = map.Looks().Pixels();
    // The alpha's lowest bit says "its own look", the seven above it how much of the pattern lies over it.
    EXPECT_EQ(looks.At(300 % 256, 1), (Color32{10, 20, 30, 64 << 1 | 1}));
    EXPECT_EQ(looks.At(7, 0), (Color32{255, 255, 255, 127 << 1}));
    EXPECT_EQ(looks.At(8, 0), (Color32{0, 0, 0, 0}));
}

} // namespace
} // namespace Palwick
