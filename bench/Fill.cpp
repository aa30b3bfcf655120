// What a tap costs the main thread, from the tapped pixel to the updated buffers and textures. It should hardly depend
// on how many regions the picture has.

#include "Session.h"
#include "content/level/LevelInfo.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/ui/Graphic.h"
#include "play/picture/ColorNumbersText.h"
#include "play/picture/PictureArea.h"
#include "play/picture/PictureImage.h"
#include "play/picture/RegionMap.h"
#include "play/screen/GameScreen.h"
#include "support/GridLevel.h"

#include <benchmark/benchmark.h>

using namespace Palwick;

namespace Bench {

namespace {

constexpr int kPictureSide = 1600;
constexpr int kTaps = 2000;

/// All of one colour and all numbered, so that every mesh is as large as it can be.
LevelInfoPtr PictureOfSquares(int regionCount, Texture& art)
{
    const int columns = static_cast<int>(std::lround(std::sqrt(regionCount)));
    LevelFileData file = Testing::GridLevel(columns, columns, 1, kPictureSide / columns);
    for (Region& region : file.regions)
        region.numberSize = kPictureSide;

    const LevelInfoPtr picture = HeaviestPicture();
    picture->SetFileData(std::make_shared<LevelFileData>(std::move(file)));
    // With its art it counts as loaded, and its own level file is not fetched.
    picture->levelLineSprite = picture->levelOrgTexture = &art;
    return picture;
}

void UpdateBuffers(const PictureArea& area)
{
    for (PictureMap* map : area.GetNode().FindAllInTree<PictureMap>())
        map->Map().SendChanges();
    for (PictureImage* image : area.GetNode().FindAllInTree<PictureImage>())
        image->Buffer().SendEdits();
    area.GetNode().FindInTree<ColorNumbersText>()->Buffer().SendEdits();
}

void Fill(benchmark::State& state)
{
    GameSession session;
    Texture blankArt(Bitmap({1, 1}, {255, 255, 255, 0}));
    const LevelInfoPtr picture = PictureOfSquares(static_cast<int>(state.range(0)), blankArt);
    session.driver.Run("open " + picture->UniqueName());
    SelectColor(session.driver, 0);

    PictureArea& area = TheGameScreen().GetPictureArea();
    const std::vector<Region>& regions = picture->FileData()->regions;
    ColoredRegions& colored = picture->SaveData().coloredRegions;
    UpdateBuffers(area);
    for ([[maybe_unused]] const auto iteration : state) {
        // The last region is never filled: a completion is another matter.
        if (colored.Count() + 1 == std::ssize(regions)) {
            colored.Clear();
            area.Setup(0);
            UpdateBuffers(area);
        }
        const Region& region = regions[colored.Count()];
        state.SetIterationTime(SecondsFor([&] {
            area.onPixelClicked(region.numberX, region.numberY, {});
            UpdateBuffers(area);
        }));
        if (!colored.Contains(region.id)) Drive::Fail("a tap filled nothing");
        session.driver.Tick();
    }
}

BENCHMARK(Fill)->Arg(100)->Arg(10000)->UseManualTime()->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Bench
