/*
 * Bakes small SVG drawings and checks what comes out: regions, palette, line art, thumbnails and
 * the bundles that the game unpacks. Shapes pass through Drawing into Bake, and the results are
 * compared with figures that follow from the shapes' own geometry. Later tests damage a sound
 * picture or level on purpose and expect FindStrays or CheckLevel to notice. The last two go
 * through BakeFile and RunIsolated, where a bad drawing, a crash or a hang must end as a Refusal.
 */
#include "bake/Baker.h"

#include "bake/ColouringArt.h"
#include "bake/LevelChecks.h"
#include "bake/PastTheLines.h"
#include "content/level/LevelFileParser.h"
#include "image/Png.h"
#include "image/SvgDocument.h"
#include "pipeline/SinglePicture.h"
#include "support/Folders.h"
#include "support/Isolation.h"
#include "support/Refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <numbers>
#include <random>

namespace ContentTool {
namespace {

using Baking::Level;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The drawings' viewBox is 192 units wide too, so one unit is one pixel and a shape's coordinates
// can be compared with pixels directly. Thumbnails are a third of this, 64 pixels.
constexpr int kSide = 192;
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string Drawing(std::string_view shapes)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 192">{}</svg>)", shapes);
}

BakedPicture BakeShapes(std::string_view shapes, Colouring colouring = Colouring::Plain)
{
    return Bake(Drawing(shapes), {colouring, kSide});
}

/// A red disc in the upper left of a blue ground.
constexpr std::string_view kDisc =
    R"(<rect width="192" height="192" fill="blue"/><circle cx="60.3" cy="50.6" r="30" fill="red"/>)";

// Adds up half the cross product of two edges of each triangle. The absolute value makes the
// winding irrelevant and keeps overlapping triangles from cancelling out: what is covered twice
// counts twice.
double Area(const Baking::LevelRegion& region)
{
    double area = 0;
    for (const auto& [a, b, c] : region.Triangles())
        area += std::abs(Cross(b - a, c - a)) / 2;
    return area;
}

TEST(Baker, WritesALevelFileThatTheGameReadsFromTheBottomLeft)
{
    const FileSet bundles = BakeShapes(kDisc).Bundles("disc");
    const FileSet game = UnpackBundle(bundles.at("disc-game"));
    const Palwick::LevelFileData level = Palwick::ParseLevelFileContents(game.at("disc_bytes.bytes"));

    ASSERT_EQ(level.regions.size(), 2u);
    const Palwick::Region& disc = level.regions[1];
    EXPECT_EQ(level.colors.at(disc.colorIndex), (Engine::Color32{255, 0, 0, 255}));
    // The file counts y from the bottom, so the disc's centre, 50.6 below the top, lies at 192 -
    // 50.6 = 141.4. With a radius of 30 it spans 30.3 to 90.3 across and 111.4 to 171.4 upwards;
    // the bounds are whole pixels.
    EXPECT_EQ(disc.bounds, Palwick::RegionBounds(30, 111, 90, 171));
    EXPECT_NEAR(disc.numberX, 60, 2);
    EXPECT_NEAR(disc.numberY, 141, 2);
    EXPECT_NEAR(disc.numberSize, 45, 4);
    // Points are relative to the lower left corner of the bounds, hence the 30 and 111 that are
    // added before the distance to the centre is taken.
    for (const auto& point : disc.points)
        EXPECT_NEAR(std::hypot(point.x + 30 - 60.3, point.y + 111 - 141.4), 30, 0.5);

    // The first two places swap x and y, so mixed-up axes would be caught, and so would a y
    // counted from the top. The cell at x 90 straddles the disc's edge at 90.3 and must list both
    // regions.
    EXPECT_THAT(level.RegionsInCell(level.CellKey(60, 141)), ElementsAre(1));
    EXPECT_THAT(level.RegionsInCell(level.CellKey(141, 60)), ElementsAre(0));
    EXPECT_THAT(level.RegionsInCell(level.CellKey(90, 141)), ElementsAre(0, 1)) << "the larger share comes first";
    EXPECT_THAT(level.RegionsInCell(level.CellKey(60, 165)), ElementsAre(1));

    const Image art = DecodePng(game.at("disc-org.png"));
    EXPECT_EQ(art.width, level.imageWidth);
    // The image keeps its rows from the top, unlike the regions. Were it flipped, this pixel would
    // lie 91 pixels from the disc's centre and be blue.
    EXPECT_EQ(art.At(60, 50), kRed);
    EXPECT_EQ(DecodePng(UnpackBundle(bundles.at("disc-icon")).at("disc-icon.png")).width, kSide / 3);
    EXPECT_TRUE(UnpackBundle(bundles.at("disc-icon-finish")).contains("disc-icon-finish.png"));
}

TEST(Baker, ReadsBackTheLevelFileThatItWrites)
{
    const Level level = BakeShapes(kDisc).level;
    const Level read = Level::Decode(level.Encode());
    EXPECT_EQ(read.width, level.width);
    EXPECT_EQ(read.palette, level.palette);
    ASSERT_EQ(read.regions.size(), level.regions.size());
    // The comparison is exact, so the baked points and number sizes must already be values that
    // the file can hold.
    for (size_t id = 0; id < level.regions.size(); ++id) {
        EXPECT_EQ(read.regions[id].indices, level.regions[id].indices);
        EXPECT_EQ(read.regions[id].points, level.regions[id].points);
        EXPECT_EQ(read.regions[id].numberSize, level.regions[id].numberSize);
    }
    // A file that is cut short must be refused, not read as a smaller level.
    EXPECT_THAT([&] { Level::Decode(level.Encode().substr(0, 200)); }, ThrowsMessage<Refusal>(HasSubstr("level file")));
}

TEST(Baker, LineArtIsTheDistanceToTheTrueEdge)
{
    const Image field = DecodePng(EncodePng(BakeShapes(kDisc).lineArt));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance runs from the pixel's centre to the circle alone, so the picture's
            // outer border must not show up as a line.
            const double distance = std::abs(std::hypot(x + 0.5 - 60.3, y + 0.5 - 50.6) - 30);
            // Alpha falls by 255 / 8 for each pixel of distance: about 175 on the edge itself,
            // 127.5 at 1.5 pixels, and 0 from 5.5 on. It can go no lower, so the expected distance
            // is capped at 5.5 too.
            const double decoded = 5.5 - 8 * field.At(x, y).a / 255.0;
            ASSERT_NEAR(decoded, std::min(distance, 5.5), distance < 3 ? 0.35 : 0.6) << x << ", " << y;
        }
    }
}

TEST(Baker, FindsTheRegionsThatAPlayerWouldSee)
{
    // The white ground counts as well: it is the second region below the gradient. The stroke is
    // too thin to be a region, so its pixels go to the two white sides, which share one palette
    // entry. The ring gives ground, ring and hole, the first and last both white. The squares meet
    // only at (96, 96), and a corner joins nothing, so two black and two white regions remain.
    const struct {
        const char* what;
        std::string shapes;
        size_t regions;
        size_t colours;
    } cases[] = {
        {"a gradient stays whole",
            R"svg(<linearGradient id="g"><stop stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient>
               <rect width="192" height="96" fill="url(#g)"/>)svg",
            2, 2},
        {"a speck is absorbed, a dot is kept", R"(<circle cx="40" cy="40" r="3"/><circle cx="99" cy="99" r="7"/>)", 2,
            2},
        {"a thin stroke leaves one border", R"(<path d="M0 20L192 150" stroke="black" stroke-width="4"/>)", 2, 1},
        {"a ring has a hole", R"(<circle cx="96" cy="96" r="50" fill="none" stroke="red" stroke-width="20"/>)", 3, 2},
        {"squares that touch at a corner are apart", R"(<path d="M0 0h96v96H0zM96 96h96v96H96z"/>)", 4, 2},
    };
    for (const auto& test : cases) {
        const Level level = BakeShapes(test.shapes).level;
        EXPECT_EQ(level.regions.size(), test.regions) << test.what;
        EXPECT_EQ(level.palette.size(), test.colours) << test.what;
    }
}

TEST(Baker, ThinShadingStaysWithItsShape)
{
    const Level level =
        BakeShapes(R"(<circle cx="96" cy="96" r="50" fill="#d00"/><circle cx="96" cy="96" r="44" fill="red"/>)").level;
    ASSERT_EQ(level.regions.size(), 2u);
    // The darker rim is 6 pixels wide and no region of its own. The radius of a circle of the same
    // area tells who got it: 50 if the rim joined the disc, 44 if it went to the ground.
    EXPECT_NEAR(std::sqrt(Area(level.regions[1]) / std::numbers::pi), 50, 0.5);
}

TEST(Baker, ATangleOfShapesIsCoveredOnceByAtMostFortyColours)
{
    for (unsigned seed = 0; seed < 8; ++seed) {
        std::mt19937 random(seed);
        // Runs from -14 to 205.9, so that some shapes cross the picture's outer edges.
        const auto position = [&] { return static_cast<double>(random() % 2200) / 10 - 14; };
        std::string shapes;
        for (int shape = 0; shape < 150; ++shape) {
            // A braced list is evaluated from left to right, while the order of a call's arguments
            // is unspecified. Drawing the six numbers here, before the call, keeps each seed's
            // picture the same with every compiler.
            const std::array at = {position(), position(), position(), position(), position(), position()};
            shapes += fmt::format(R"(<path d="M{} {}Q{} {} {} {}z" fill="#{:06x}"/>)", at[0], at[1], at[2], at[3],
                at[4], at[5], random() % 0x1000000);
        }
        const Level level = Bake(Drawing(shapes), {.side = 512}).level;

        double area = 0;
        for (const Baking::LevelRegion& region : level.regions)
            area += Area(region);
        // The regions together must fill the 512 by 512 picture: a gap makes the sum too small and
        // an overlap makes it too large. The 100 pixels allow for rounding over many triangles.
        EXPECT_NEAR(area, 512 * 512, 100) << seed;
        EXPECT_GT(level.regions.size(), 60u) << seed;
        EXPECT_LE(level.palette.size(), 40u) << seed;
    }
}

TEST(Baker, ThumbnailsShowWhatTheGameWillShow)
{
    // A border runs down the middle of the thumbnails' column 32.
    constexpr std::string_view kHalves =
        R"(<rect width="192" height="192" fill="blue"/><rect width="97.5" height="192" fill="red"/>)";
    // Even the strongest channel must be dark, so pure red or blue, with a channel at 255, does
    // not pass for a line.
    const auto isInk = [](Pixel pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 64; };

    for (const Colouring colouring :
        {Colouring::Plain, Colouring::Grey, Colouring::Program, Colouring::ProgramMosaic}) {
        SCOPED_TRACE(static_cast<int>(colouring));
        const BakedPicture picture = BakeShapes(kHalves, colouring);
        const Pixel blank = picture.icon.At(10, 10);
        EXPECT_TRUE(blank.r == blank.g && blank.g == blank.b);
        // Before anything is coloured, the regions are white, except in the grey colouring, where
        // they start in some other neutral shade.
        EXPECT_EQ(blank == kWhitePixel, colouring != Colouring::Grey);
        EXPECT_TRUE(isInk(picture.icon.At(32, 10)));
        EXPECT_EQ(picture.finishedIcon.At(50, 10), kBlue);
        // Column 32 covers the picture's columns 96 to 98, with the border at 97.5 in their
        // middle. The finished thumbnail keeps its line there in the Program colouring alone; the
        // unfinished one above has it in all four.
        EXPECT_EQ(isInk(picture.finishedIcon.At(32, 10)), colouring == Colouring::Program);
    }
}

/// Blue and green halves under a yellow band. Where the three meet, a pink wedge is too small to be a region of its
/// own, and so is a pink stripe further down the halves' border, which is long.
constexpr std::string_view kWedge = R"(<rect width="192" height="192" fill="#3060d0"/>
    <rect x="96" width="96" height="192" fill="#30b070"/><rect width="192" height="60" fill="#f0d040"/>
    <path d="M91 60h10l-5 14z" fill="#e86c8f"/><rect x="92" y="120" width="8" height="72" fill="#e86c8f"/>
    <circle cx="40" cy="130" r="3" fill="#202020"/>)";

TEST(Baker, ShowsNoSpeckPastTheLinesWhileColouringWhereASliverWasShared)
{
    const BakedPicture picture = BakeShapes(kWedge);
    // Blue, green and yellow. The wedge, the stripe and the dot must all have been absorbed, or
    // the checks below would look at regions of their own.
    ASSERT_EQ(picture.level.regions.size(), 3u);
    ASSERT_FALSE(picture.colouringArt.values.empty());
    // The wedge lies between y 60 and 74. Strays from y 100 down belong to the long stripe and are
    // let through here; the pixels beside its line are checked one by one below.
    for (const Baking::Stray& stray : FindStrays(picture.level, picture.lineArt, picture.colouringArt)) {
        if (stray.centre.y < 100)
            ADD_FAILURE() << stray.pixels << " pixels of another colour in region " << stray.region << " at ("
                          << stray.centre.x << ", " << stray.centre.y << ")";
    }
    constexpr Pixel kPink{0xe8, 0x6c, 0x8f, 255};
    constexpr Pixel kOwnBlue{0x30, 0x60, 0xd0, 255};
    constexpr Pixel kOwnGreen{0x30, 0xb0, 0x70, 255};
    // Along the stripe that the line runs down, each region shows its own colour while it is coloured.
    EXPECT_EQ(picture.colouringArt.At(93, 150), kOwnBlue);
    // The halves meet at x 96 and the stripe covers 92 to 100, so x 93 is on the blue side and x
    // 98 on the green side, and both are pink in the drawing.
    EXPECT_EQ(picture.colouringArt.At(98, 150), kOwnGreen);
    // The finished picture shows the wedge and the stripe as they were drawn; a dot inside one region is its own.
    for (const Image* art : {&picture.art, &picture.colouringArt})
        EXPECT_EQ(art->At(40, 130), (Pixel{0x20, 0x20, 0x20, 255}));
    EXPECT_EQ(picture.art.At(93, 62), kPink);
    EXPECT_EQ(picture.art.At(93, 150), kPink);
    EXPECT_EQ(picture.art.At(98, 150), kPink);

    // The game bundle holds what the colouring screen shows, apart.
    const FileSet game = UnpackBundle(picture.Bundles("wedge").at("wedge-game"));
    EXPECT_EQ(DecodePng(game.at("wedge-org.png")).values, picture.art.values);
    // The bundle does not hold the colouring art as a second picture of its own: these bytes are
    // applied to the finished art and must restore it exactly.
    EXPECT_EQ(
        Baking::WithColouringArt(picture.art, game.at("wedge-colouring.bytes")).values, picture.colouringArt.values);
}

/// The smooth and crisp drawing: a baked picture's art is the one, with the blends along its edges kept coarse
/// toward the other.
TEST(Baker, LeavesEveryPixelOfTheArtAsItWasDrawn)
{
    for (const std::string_view shapes : {kDisc, kWedge}) {
        const BakedPicture picture = BakeShapes(shapes);
        SvgDocument drawing(Drawing(shapes));
        const Image smooth = drawing.RenderOnWhite(kSide, kSide);
        // Without smoothing, each pixel has the colour of one shape, which shows where the smooth
        // rendering has blended two.
        drawing.UseCrispEdges();
        const Image crisp = drawing.RenderOnWhite(kSide, kSide);
        int changed = 0;
        for (size_t index = 0; index < smooth.values.size(); ++index) {
            // A baked channel may move from the blend toward the crisp colour, but by less than 12
            // and never the other way. With a blend of 100 and a crisp value of 0, 95 passes,
            // while 88 and 105 fail.
            const auto isBlendOf = [](uint8_t baked, uint8_t blend, uint8_t own) {
                return baked >= std::min(blend, own) && baked <= std::max(blend, own) && std::abs(baked - blend) < 12;
            };
            const Pixel baked = picture.art.values[index];
            const Pixel blend = smooth.values[index];
            const Pixel own = crisp.values[index];
            // Where both renderings agree there is no blend, and the baked pixel must match
            // exactly.
            const bool isDrawn = blend == own ? baked == blend
                                              : isBlendOf(baked.r, blend.r, own.r) &&
                    isBlendOf(baked.g, blend.g, own.g) && isBlendOf(baked.b, blend.b, own.b);
            changed += isDrawn ? 0 : 1;
        }
        EXPECT_EQ(changed, 0) << shapes;
    }
}

TEST(PastTheLines, FindsWhatShowsInARegionsPlaceBesideItsLines)
{
    const BakedPicture picture = BakeShapes(kDisc);
    constexpr Pixel kPink{0xe8, 0x6c, 0x8f, 255};
    // Paints a square of 4 by 4 pixels on a copy of the art. Its centre is 2 further in each
    // direction, so a square at (87, 49) is expected as a stray at (89, 51).
    const auto painted = [&](int left, int top, Pixel colour) {
        Image art = picture.art;
        for (int y = top; y < top + 4; ++y) {
            for (int x = left; x < left + 4; ++x)
                art.At(x, y) = colour;
        }
        return art;
    };
    // A stroke round the disc's edge, wider than the line that runs along its middle.
    Image stroked = picture.art;
    // Covers the radii from 27 to 33. The ring surrounds the disc evenly, so the centre of its
    // pixels is the disc's own, near (60, 51).
    for (int y = 10; y < 90; ++y) {
        for (int x = 20; x < 100; ++x) {
            if (std::abs(std::hypot(x + 0.5f - 60.3f, y + 0.5f - 50.6f) - 30) < 3) stroked.At(x, y) = kPink;
        }
    }
    // Wipes the line where the disc's edge crosses x 90, which leaves red and blue side by side
    // with nothing drawn between them.
    Image unlined = picture.lineArt;
    for (int y = 45; y < 56; ++y) {
        for (int x = 80; x < 100; ++x)
            unlined.At(x, y) = {};
    }

    const struct {
        const char* what;
        Image lineArt;
        Image art;
        std::optional<Baking::Point> stray;
        /// While the picture is coloured, the game draws the disc's own colour beside its line there.
        bool showsWhileColouring = true;
    } cases[] = {
        {"as baked", picture.lineArt, picture.art, {}},
        {"a stroke round the disc's edge", picture.lineArt, stroked, Baking::Point{60, 51}, false},
        // As the half of a seed that the line crosses would be: it is the drawing's own.
        {"pink beside the disc's edge, inside it", picture.lineArt, painted(87, 49, kPink), Baking::Point{89, 51}},
        {"pink beside the disc's edge, outside it", picture.lineArt, painted(92, 49, kPink), Baking::Point{94, 51}},
        {"a detail away from the lines", picture.lineArt, painted(60, 50, kPink), {}},
        {"a shade beside the line", picture.lineArt, painted(87, 49, {235, 20, 20, 255}), {}},
        {"no line between the disc and the ground", unlined, picture.art, Baking::Point{90, 50}},
    };
    for (const auto& test : cases) {
        for (const bool isColouring : {false, true}) {
            // Both views of the same picture are searched: the art itself, and what the game shows
            // until the picture is finished.
            const Image shown = isColouring ? WhileColouring(picture.level, test.lineArt, test.art) : test.art;
            const std::vector<Baking::Stray> strays = FindStrays(picture.level, test.lineArt, shown);
            const bool isShown = test.stray && (!isColouring || test.showsWhileColouring);
            EXPECT_EQ(strays.empty(), !isShown) << test.what << (isColouring ? " while colouring" : " in the art");
            for (const Baking::Stray& stray : strays) {
                // One flaw may be reported as several strays, so each of them has to be near the
                // expected place, and their number is left open.
                EXPECT_NEAR(stray.centre.x, test.stray->x, 6) << test.what;
                EXPECT_NEAR(stray.centre.y, test.stray->y, 6) << test.what;
            }
        }
    }
}

TEST(LevelChecks, CatchEachWayThatAPictureCouldNotBeFinished)
{
    const Level sound = BakeShapes(kDisc).level;
    // Each change breaks one rule and names the words that the refusal must contain. Dividing by 6
    // and multiplying by 3 drops about half the triangles but keeps whole ones. The disc ends near
    // x 90, so a number at 150 is outside it. The drawing has two colours, so the added one is the
    // third, counted from one. The indices added last are zeros, triangles without area.
    const std::pair<const char*, void (*)(Level&)> faults[] = {
        {"gap", [](Level& level) { level.regions[0].indices.resize(level.regions[0].indices.size() / 6 * 3); }},
        {"outside its region", [](Level& level) { level.regions[1].numberX = 150; }},
        {"misses its region", [](Level& level) { std::ranges::fill(level.cells.values, std::vector{0}); }},
        {"colour 3 has no region", [](Level& level) { level.palette.push_back(kWhitePixel); }},
        {"too detailed", [](Level& level) { level.regions[0].indices.resize(3 * Baking::kMostTriangles); }},
    };
    for (const auto& fault : faults) {
        // A fresh copy for each fault, so that no damage carries over to the next one.
        Level level = sound;
        fault.second(level);
        EXPECT_THAT([&] { CheckLevel(level); }, ThrowsMessage<Refusal>(HasSubstr(fault.first)));
    }
}

TEST(BakeFile, GivesThreeBundlesOrRefusesByNameAndLeavesNothing)
{
    const Testing::TemporaryFolder folder;
    const auto bake = [&](std::string_view text) {
        WriteFile(folder / "odd.svg", text);
        BakeFile(folder / "odd.svg", folder / "out", {.side = kSide});
    };
    WriteFile(folder / "private.svg", Drawing(kDisc));

    // The cut at 90 characters falls inside the first rectangle's tag. The linked private.svg
    // exists and is full of shapes, so "nothing to colour" shows that its content did not get into
    // the picture.
    const std::pair<std::string, const char*> hostile[] = {
        {"", "not an SVG"},
        {"<html/>", "not an SVG"},
        {Drawing(kDisc).substr(0, 90), "not an SVG"},
        {Drawing(""), "nothing to colour"},
        {Drawing(R"(<g id="a"><use href="#a"/></g>)"), ""},
        {Drawing(fmt::format(R"(<image href="file://{}" width="192" height="192"/>)", folder / "private.svg")),
            "nothing to colour"},
    };
    for (const auto& test : hostile) {
        EXPECT_THAT(
            [&] { bake(test.first); }, ThrowsMessage<Refusal>(AllOf(HasSubstr("odd.svg: "), HasSubstr(test.second))));
        EXPECT_THAT(FilesUnder(folder / "out"), ElementsAre());
    }

    // A folder that has the name of a bundle makes writing that file fail. The other two bundles
    // must not stay behind, since a picture with a part missing is of no use. FilesUnder does not
    // list the folder itself.
    std::filesystem::create_directories(folder / "out/odd-icon-finish");
    EXPECT_THAT([&] { bake(Drawing(kDisc)); }, ThrowsMessage<Refusal>(HasSubstr("cannot write")));
    EXPECT_THAT(FilesUnder(folder / "out"), ElementsAre());

    std::filesystem::remove_all(folder / "out");
    bake(Drawing(kDisc));
    EXPECT_THAT(FilesUnder(folder / "out"),
        ElementsAre(folder / "out/odd-game", folder / "out/odd-icon", folder / "out/odd-icon-finish"));
}

TEST(Isolation, TurnsACrashOrAHangIntoARefusal)
{
    using namespace std::chrono_literals;
    // SIGKILL cannot be caught, so the work has to run in a process of its own, or the test would
    // die with it. The long limit makes sure that the death is noticed and not the time.
    EXPECT_THAT([] { RunIsolated(600s, [] { return std::to_string(raise(SIGKILL)); }); },
        ThrowsMessage<Refusal>(HasSubstr("brings the renderer down")));
    // pause sleeps until a signal arrives, so only the limit can end it.
    EXPECT_THAT([] { RunIsolated(1s, [] { return std::to_string(pause()); }); },
        ThrowsMessage<Refusal>(HasSubstr("not finished after 1 s")));
}

} // namespace
} // namespace ContentTool
