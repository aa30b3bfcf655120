/*
 * Checks how a picture's regions, art, lines and replay are drawn. Some tests set the creator up
 * directly and look at its meshes; others open a picture, fill regions and read pixels off the
 * screen. Art, lines and colouring art hang on the shared picture object, so a test puts them
 * there before it opens the picture. Replays take their order from the picture's saved regions and
 * advance as frames run.
 */
#include "play/picture/PictureCreator.h"

#include "content/level/ColouringArt.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Views.h"
#include "play/PictureTest.h"
#include "play/picture/PictureImage.h"
#include "support/Screenshot.h"

namespace Palwick {
namespace {

using namespace testing;
using Testing::GridLevel;
using Testing::IsColor;

class PictureCreatorTest : public Testing::PictureTest {
protected:
    PictureCreator& Creator() const { return *m_area->GetNode().FindInTree<PictureCreator>(); }
    const Mesh& MeshAt(size_t index) const { return Creator().PictureImages().at(index)->GetMesh(); }

    /// Near a corner of a square, away from its number.
    Color32 ColorOf(int regionId) const
    {
        // A copy of the region with its number moved lets the area's own conversion from picture
        // to screen find any pixel, at whatever zoom and pan it has. It needs an open picture,
        // whose region it reads.
        Region corner = Game().ActiveLevelInfo()->FileData()->regions[regionId];
        corner.numberX = corner.bounds.minX + 8;
        corner.numberY = corner.bounds.minY + 8;
        return Testing::PixelAt(m_area->NumberScreenPosition(corner));
    }

    /// A finished row of squares, replaying.
    LevelInfoPtr Replay(int regionCount, const PictureOptions& options = {.needShowVideo = true})
    {
        const LevelInfoPtr picture = WithFile("program", GridLevel(regionCount, 1, 1, 8));
        // Saved from the last square to the first, so that a replay in colouring order differs
        // from one in id order.
        for (int id = regionCount - 1; id >= 0; --id)
            picture->SaveData().coloredRegions.Add(id);
        m_area->GetPictureContainerData().SetActive(true);
        Creator().Setup(picture, options);
        return picture;
    }

    int ShownCount() const
    {
        // A square has four vertices, and a region not yet shown leaves its vertices in the
        // default colour. Only the first mesh is counted, which is enough for the small grids
        // replayed here.
        const auto isColored = [](const Vertex& vertex) { return vertex.color != Color32(); };
        return static_cast<int>(std::ranges::count_if(MeshAt(0).vertices, isColored) / 4);
    }
};

TEST_F(PictureCreatorTest, SplitsALargePictureAndSkipsDamagedTriangles)
{
    LevelFileData file = GridLevel(3, 1, 1, 64);
    for (const auto& [id, points] : {std::pair(0, 12000), {1, 15000}, {2, 9000}})
        file.regions[id].points.resize(points);
    // Region 1 has points 0 to 14999, so the triangle with 15000 and the one with -1 must go, as
    // must the two indices left over at the end. Only 0, 1, 2 remains.
    file.regions[1].triangles = {0, 1, 15000, -1, 1, 2, 0, 1, 2, 3, 2};
    Creator().Setup(WithFile("program", std::move(file)));
    EXPECT_EQ(MeshAt(0).vertices.size(), 27000u);
    // Region 1 follows region 0's 12000 points in the same mesh, so its indices are moved up by
    // 12000. Regions 0 and 1 make 27000 vertices; the 9000 of region 2 go to a second mesh.
    EXPECT_THAT(MeshAt(0).indices, ElementsAre(0, 1, 2, 0, 2, 3, 12000, 12001, 12002));
    EXPECT_EQ(MeshAt(1).vertices.size(), 9000u);

    // A smaller picture set up afterwards leaves the second image in place, so its mesh must be
    // emptied or the old regions would still be drawn.
    Creator().Setup(WithFile("plain", GridLevel(1, 1, 1, 64)));
    EXPECT_THAT(MeshAt(1).vertices, IsEmpty());
}

TEST_F(PictureCreatorTest, MarksTheSelectedColourAndFillsWithThePalette)
{
    Open(WithFile("program", GridLevel(2, 2, 2, 128)));
    // The argument is a colour index, not a region id: in this grid colour 1 belongs to regions 1
    // and 3, and colour 0 to regions 0 and 2.
    m_area->SetSelectedRegion(1);
    EXPECT_THAT(ColorOf(0), IsColor(kWhite));
    EXPECT_THAT(ColorOf(1), Not(IsColor(kWhite, 25)));

    Fill(1);
    EXPECT_THAT(ColorOf(1), IsColor(Color::Hex(0x00ff00)));
    // Filling one region of the selected colour leaves the mark on the others.
    EXPECT_THAT(ColorOf(3), Not(IsColor(kWhite, 25)));

    m_area->SetSelectedRegion(0);
    EXPECT_THAT(ColorOf(0), Not(IsColor(kWhite, 25)));
    EXPECT_THAT(ColorOf(1), IsColor(Color::Hex(0x00ff00)));
    EXPECT_THAT(ColorOf(3), IsColor(kWhite));
}

TEST_F(PictureCreatorTest, AFillUncoversTheArtThatAGrayPictureShowsInGrey)
{
    Texture art(Bitmap({4, 4}, {200, 40, 90, 255}));
    for (const std::string name : {"plain", "gray"}) {
        WithFile(name, GridLevel(2, 2, 2, 128))->levelOrgTexture = art;
        Open(Named(name));
        Fill(2);
        EXPECT_THAT(ColorOf(2), IsColor(Color::Hex(0xc8285a))) << name;
        const Color32 uncoloured = ColorOf(0);
        EXPECT_EQ(uncoloured.r, uncoloured.g) << name;
        // Unfilled squares have no hue in either picture, but only the plain one leaves them in
        // the default colour; the gray one lets a grey version of the art through.
        EXPECT_EQ(uncoloured == Color32(), name == "plain");
    }
}

TEST_F(PictureCreatorTest, APictureTooWideForAMapOfItsRegionsIsDrawnFromTheirMeshesOverTheArt)
{
    Texture art(Bitmap({4, 4}, {200, 40, 90, 255}));
    WithFile("plain", GridLevel(2, 1, 1, 4200))->levelOrgTexture = art;
    Open(Named("plain"));
    EXPECT_FALSE(Creator().DrawsArt());
    Fill(0);
    // A corner's few pixels would be the picture's edge at this scale.
    const auto colorOf = [&](int regionId) {
        // A point 1000 pixels in from the corner is well inside the 4200 wide square and still far
        // from the number at its middle.
        Region inside = Game().ActiveLevelInfo()->FileData()->regions[regionId];
        inside.numberX = inside.bounds.minX + 1000;
        inside.numberY = inside.bounds.minY + 1000;
        return Testing::PixelAt(m_area->NumberScreenPosition(inside));
    };
    EXPECT_THAT(colorOf(0), IsColor(Color::Hex(0xc8285a)));
    EXPECT_THAT(colorOf(1), IsColor(kWhite));
}

TEST_F(PictureCreatorTest, TheLinesLieOverTheRegions)
{
    // Strokes over the left half of the picture, the half with region 0.
    Bitmap strokes({256, 256}, {0, 0, 0, 0});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 128; ++x)
            strokes.At(x, y) = {0, 0, 0, 255};
    }
    Texture lines(std::move(strokes));
    WithFile("program", GridLevel(2, 2, 2, 128))->levelLineSprite = lines;
    Open(Named("program"));
    EXPECT_THAT(ColorOf(0), IsColor(kBlack));
    EXPECT_THAT(ColorOf(1), IsColor(kWhite));
}

/// The colouring art of a picture `side` wide: its width, height and count, a gap before each pixel, their colours.
std::string ColouringArtBytes(uint32_t side, const std::vector<std::pair<uint32_t, Color32>>& pixels)
{
    std::string bytes;
    // Writes 32 bits with the lowest byte first, whatever the byte order of the machine.
    const auto put = [&](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>(value >> shift & 0xff));
    };
    put(2 * side);
    put(side);
    put(static_cast<uint32_t>(pixels.size()));
    // Starting at -1 makes the first gap equal to the first place. Places 0 and 8191 give gaps of
    // 0 and 8190. They must come in ascending order, since a gap is written unsigned.
    int64_t last = -1;
    for (const auto& [place, colour] : pixels) {
        put(static_cast<uint32_t>(place - last - 1));
        last = place;
    }
    for (const auto& [place, colour] : pixels)
        bytes += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
    return bytes;
}

TEST_F(PictureCreatorTest, WhileColouredTheArtShowsItsColouringArtAndFinishedAsItWasDrawn)
{
    // Red and green halves, with a blue stroke down the red side of their border, whose top quarter the colouring art
    // paints red. The art's file counts rows from the top, and a bitmap from the bottom.
    constexpr int kSide = 64;
    constexpr Color32 kRed{200, 40, 40, 255};
    constexpr Color32 kBlue{30, 70, 200, 255};
    Bitmap drawn({2 * kSide, kSide}, {40, 180, 90, 255});
    std::vector<std::pair<uint32_t, Color32>> colouring;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool isStroke = x >= kSide - 6;
            drawn.At(x, kSide - 1 - y) = isStroke ? kBlue : kRed;
            // Places run along rows that are two squares wide. In the top row the stroke starts at
            // place 58, and the last one recolored is 15 * 128 + 63 = 1983.
            if (isStroke && y < kSide / 4) colouring.emplace_back(y * 2 * kSide + x, kRed);
        }
    }
    Texture art{Bitmap(drawn)};
    const LevelInfoPtr picture = WithFile("plain", GridLevel(2, 1, 1, kSide));
    picture->levelOrgTexture = art;
    picture->levelColouringArt = ColouringArt::Read(ColouringArtBytes(kSide, colouring), art, "plain");
    ASSERT_TRUE(picture->levelColouringArt);
    // In the level file's pixels, from the bottom left.
    const auto shownAt = [&](int x, int y) {
        Region at = Game().ActiveLevelInfo()->FileData()->regions[0];
        at.numberX = x;
        at.numberY = y;
        return Testing::PixelAt(m_area->NumberScreenPosition(at));
    };
    constexpr int kNearTheTop = kSide - 4;
    Open(picture);
    Fill(0);
    RunFor(0.5f);
    ASSERT_TRUE(Creator().DrawsArt());
    EXPECT_THAT(shownAt(kSide - 3, kNearTheTop), IsColor(Color::From(kRed), 8));
    // Low on the same stroke the colouring art has no pixels, so the blue of the drawing stays.
    EXPECT_THAT(shownAt(kSide - 3, 4), IsColor(Color::From(kBlue), 8));
    EXPECT_THAT(shownAt(kSide / 2, kSide / 2), IsColor(Color::From(kRed), 8));

    // Finished, and begun again.
    for (const bool isFinished : {true, false}) {
        // Nothing is opened or set up again here, so the switch between drawn and colouring art
        // has to be noticed while frames run.
        picture->completed = isFinished;
        Creator().GetImageLine()->SetEnabled(!isFinished);
        RunFor(0.5f);
        EXPECT_THAT(shownAt(kSide - 3, kNearTheTop), IsColor(Color::From(isFinished ? kBlue : kRed), 8)) << isFinished;
    }
    // The swap is made in the art's own pixels, not in a separate picture laid over it.
    EXPECT_EQ(art.Pixels().At(kSide - 3, kNearTheTop), kRed);
}

TEST_F(PictureCreatorTest, ColouringArtIsReadOnlyWhereItFitsTheArtAndShownOnce)
{
    Texture art{Bitmap({128, 64}, {0, 0, 0, 255})};
    const std::string sound = ColouringArtBytes(64, {{0, {1, 2, 3, 255}}, {8191, {4, 5, 6, 255}}});
    const auto withCount = [&](uint32_t count) {
        // Bytes 8 to 11 hold the count, after the width and height. The rest is kept, so the
        // header claims three pixels where only two follow.
        return sound.substr(0, 8) + std::string(reinterpret_cast<const char*>(&count), 4) + sound.substr(12);
    };
    // The art has 128 * 64 = 8192 pixels, so place 8191 is the last that fits and 8192 is one too
    // far. Ten bytes end in the middle of the count.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", sound.substr(0, 10)},
        {"of another size", ColouringArtBytes(32, {{0, {1, 2, 3, 255}}})},
        {"counting more than it holds", withCount(3)},
        {"outside the art", ColouringArtBytes(64, {{0, {1, 2, 3, 255}}, {8192, {4, 5, 6, 255}}})},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(ColouringArt::Read(bytes, art, "test")) << what;
    EXPECT_FALSE(ColouringArt::Read("", art, "test"));
    const std::shared_ptr<ColouringArt> read = ColouringArt::Read(sound, art, "test");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PixelCount(), 2u);
    read->Show(true);
    // The last pixel of the file's last row, the bottom one.
    EXPECT_EQ(art.Pixels().At(127, 0), (Color32{4, 5, 6, 255}));
    // Showing twice must not take the already painted pixels for the originals, or hiding could no
    // longer bring back the black.
    read->Show(true);
    read->Show(false);
    EXPECT_EQ(art.Pixels().At(127, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(PictureCreatorTest, APatternFadingFromAFilledRegionGoesWithItsPicture)
{
    const Color kFilled = Color::Hex(0xff0000);
    Open(WithFile("program", GridLevel(2, 2, 2, 128)));
    m_area->SetSelectedRegion(0);
    m_area->ShowFilling(*Fill(0)->region);
    RunFor(0.1f);
    EXPECT_THAT(ColorOf(0), Not(IsColor(kFilled, 25)));

    // Setting the area up again during the fade drops the pattern at once, so the plain fill
    // colour shows although the fade had not run out.
    m_area->Setup(-1);
    RunFor(0.1f);
    EXPECT_THAT(ColorOf(0), IsColor(kFilled));

    m_area->ShowFilling(*Fill(2)->region);
    // No value is checked after this: the frames that follow only have to run without the fade
    // reaching for the cleared picture.
    m_area->Clear();
    RunFor(0.5f);
}

TEST_F(PictureCreatorTest, AReplayFollowsTheColouringOrderAndReportsItsEnd)
{
    const auto& ended = Listen(eGameMessage::LevelPlayRecordingCompleted);
    std::vector<float> progress;
    // Set before the replay begins, so that the first report, the 0, is caught as well.
    Creator().refreshSliderText = {this, [&](float share) { progress.push_back(share); }};
    Replay(4);
    EXPECT_EQ(ShownCount(), 0);
    Tick(2);
    EXPECT_EQ(ShownCount(), 1);
    // The last vertices belong to square 3, the first one saved as coloured, so it must also be
    // the first to show.
    EXPECT_NE(MeshAt(0).vertices.back().color, Color32());

    RunFor(1);
    EXPECT_EQ(ShownCount(), 4);
    EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(PictureCreatorTest, ALongReplayIsQuickerUnlessItIsAVideo)
{
    const auto secondsFor = [&](int regionCount, bool isSaveVideo) {
        // The calls share one picture, so regions saved by an earlier replay have to go before the
        // next is timed.
        Named("program")->SaveData().coloredRegions.Clear();
        const double start = Time::Game();
        Replay(regionCount, {.needShowVideo = true, .isSaveVideo = isSaveVideo});
        RunUntil([&] { return !Creator().IsPlayingRecord(); });
        return Time::Game() - start;
    };
    // Up to 120 regions take 0.05 seconds each, 6 seconds in all. From 121 on each takes two
    // frames, unless a video is saved, which keeps the slower pace.
    EXPECT_NEAR(secondsFor(120, false), 6, 0.1);
    EXPECT_NEAR(secondsFor(121, false), 121 * 2 * Time::kFrame, 0.1);
    EXPECT_NEAR(secondsFor(121, true), 6, 0.1);

    Named("program")->configData.SetConfigData(
        Json::MakeObject({{"pictureUniqueName", "program"}, {"allRegionCount", 450}}));
    // Ninety steps of five regions at 0.05 seconds come to 4.5 seconds.
    EXPECT_NEAR(secondsFor(450, true), 450 / 5 * 0.05, 0.1) << "a harder picture's video shows five at a time";
}

TEST_F(PictureCreatorTest, AStoppedReplayEndsWithoutAWord)
{
    const auto& ended = Listen(eGameMessage::LevelPlayRecordingCompleted);
    for (const bool stopRoutine : {false, true}) {
        Replay(50);
        Tick(2);
        Creator().StopRecording(stopRoutine);
        Tick(5);
        // Stopping the routine too freezes the replay at the one square shown; otherwise the
        // remaining squares appear at once.
        EXPECT_EQ(ShownCount(), stopRoutine ? 1 : 50);
    }
    Replay(50);
    Creator().Clear();
    // Longer than the 2.5 seconds that fifty regions would take, so a replay that survived the
    // clearing would have sent its message by now.
    RunFor(4);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(PictureCreatorTest, FinishedArtLosesItsLinesUnlessFlatColoursNeedThem)
{
    for (const auto& [name, keepsLines] : {std::pair("plain", false), {"program", true}, {"mosaic", false}}) {
        const LevelInfoPtr picture = Open(Named(name));
        Game().AutoFinish();
        Creator().Setup(picture, {.needShowVideo = true});
        // Ends the replay at once with the whole picture shown, the state in which the lines are
        // kept or dropped.
        Creator().StopRecording(false);
        RunFor(0.5f);
        EXPECT_EQ(Creator().GetImageLine()->IsEnabled(), keepsLines) << name;
    }
}

} // namespace
} // namespace Palwick
