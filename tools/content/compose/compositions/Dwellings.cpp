/*
 * Draws a street, a laid table and a view through a window, each from back to front, since later
 * shapes cover earlier ones. Helpers draw in local coordinates through Placed, and the
 * compositions fix where the parts meet: houses stand at 720, where the pavement begins, and the
 * tablecloth starts where the wallpaper is meant to end. All choices come from the scene that is
 * passed along, so the order of its dice rolls is part of the result.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Land.h"
#include "compose/scenery/Plants.h"
#include "compose/scenery/Sky.h"

namespace ContentTool::Compose {
namespace {

// Runs inside House's placement, so its origin is the top left corner of the wall. A house 200
// wide scales the roof by 2.
void Gable(Scene& scene, double width, Colour wall)
{
    // Drawn for a house 100 wide, whose eaves are at the origin.
    constexpr const char* kRoofs[] = {"M-6 2L50-62L106 2Z", "M0 2V-18H16V-36H32V-56H68V-36H84V-18H100V2Z",
        "M0 2Q26-4 26-34A24 24 0 0 1 74-34Q74-4 100 2Z", "M-4 2L16-46H84L104 2Z"};
    const auto placed = scene.Placed({}, 0, width / 100);
    scene.Path(kRoofs[scene.dice.Below(4)], wall.Darker(0.32));
    scene.Disc({50, -22}, 10, scene.palette.light);
}

void House(Scene& scene, double left, double foot, double width, double height, Colour wall)
{
    const auto placed = scene.Placed({left, foot - height});
    const Colour glass = scene.palette.sun.Lighter(0.25);
    scene.Box(0, 0, width, height, wall);
    Gable(scene, width, wall);
    const double pane = width * 0.2;
    const double corner = scene.dice.Heads() ? pane * 0.4 : 0;
    // Rows are 88 apart and stop above the door: a height of 310 gives windows at 30 and 118, and
    // 470 gives four rows, down to 294.
    for (double y = 30; y < height - 150; y += 88) {
        for (const double x : {width * 0.18, width * 0.62}) {
            if (scene.detail > 2) scene.Box(x - 10, y - 10, pane + 20, 70, scene.palette.light, corner);
            scene.Box(x, y, pane, 50, glass.Mixed(scene.palette.water, scene.detail > 2 ? 0.7 : 0), corner * 0.6);
        }
    }
    // The door reaches 22 below the foot of the house; Town covers that part with the pavement,
    // which it draws afterwards.
    scene.Box(width * 0.36, height - 78, width * 0.28, 100, wall.Darker(0.45), width * 0.14);
    for (int i = 0; scene.detail > 3 && i < 5; ++i)
        scene.Box(width * (0.1 + 0.16 * i), height - 108, width * 0.16, 40,
            i % 2 ? scene.palette.light : wall.Darker(0.2), 9);
}

// Stones are twice as long as a row is high, and odd rows start one height further left, so the
// joints are staggered. The insets of 5 let the darker base show as mortar: a row 50 high gets
// stones of 90 by 40.
void Cobbles(Scene& scene, double top, int rows)
{
    const Colour stone = scene.palette.light.Mixed(scene.palette.dark, 0.3);
    const double height = (kSide - top) / rows;
    scene.Box(0, top, kSide, kSide - top, stone.Darker(0.25));
    for (int row = 0; row < rows; ++row) {
        for (double x = -height * (row % 2); x < kSide; x += height * 2)
            scene.Box(x + 5, top + row * height + 5, height * 2 - 10, height - 10, stone.Mixed(scene.AnyAccent(), 0.18),
                height * 0.3);
    }
}

void Wallpaper(Scene& scene, double bottom)
{
    const Colour paper = scene.Accent(0).Lighter(0.66);
    const Colour print = scene.Accent(0).Lighter(0.36);
    const int columns = scene.Count(7, 13);
    const double width = kSide / columns;
    const int kind = scene.dice.Below(3);
    scene.Background(paper);
    for (int column = 0; column <= columns; ++column) {
        const double x = column * width;
        if (kind == 0 && column % 2) scene.Box(x, 0, width, bottom, print);
        // Odd columns start half a step lower, as 0.7 is half of 1.4. The loop runs past `bottom`,
        // so shapes can hang below it, and Room has to lay the tablecloth afterwards.
        for (double y = width * 0.7 * (column % 2); y < bottom + width; y += width * 1.4) {
            if (kind == 1)
                scene.Shape({{x, y - width * 0.7}, {x + width * 0.5, y}, {x, y + width * 0.7}, {x - width * 0.5, y}},
                    print.Lighter(0.2 * (column % 2)));
            if (kind == 2) scene.Shape(Scalloped({x, y}, width * 0.36, width * 0.14, 6), print);
            if (scene.detail > 2)
                scene.Disc(
                    {kind == 0 ? x + width / 2 : x, y}, width * 0.13, scene.Accent(1 + column % 2).Lighter(0.35));
        }
    }
}

void Bunting(Scene& scene)
{
    for (const double left : {0.0, 500.0}) {
        for (int i = 0; i < 5; ++i) {
            const double along = (i + 0.5) / 5;
            // Flags follow the string exactly: a curve with its control point 120 down sags by
            // 240t(1 - t), the formula used here. The middle flag has t = 0.5, so it hangs at 14 +
            // 60 = 74 without tilt, and those on either side lean opposite ways.
            const auto placed =
                scene.Placed({left + 500 * along, 14 + 240 * along * (1 - along)}, 26 * (1 - 2 * along));
            scene.Shape({{-44, 0}, {44, 0}, {0, 98}}, scene.Accent(i));
            if (scene.detail > 1) scene.Disc({0, 34}, 13, scene.palette.light);
        }
        scene.Line(fmt::format("M{} 14q250 120 500 0", left), 10, scene.palette.dark.Lighter(0.2));
    }
}

void Tablecloth(Scene& scene, double top)
{
    const Colour check = scene.Accent(2);
    const int rows = scene.Count(3, 5);
    const double width = 400.0 / rows;
    // Suggests depth by making columns and rows grow towards the viewer. With 4 rows, row 2 has a
    // nearness of 0.5 and lies 0.5 * 0.875 = 0.4375 of the way down; columns grow from 0.75 to 1.2
    // times `width`.
    const auto corner = [&](int column, int row) {
        const double nearness = 1.0 * row / rows;
        return Point{500 + column * width * (0.75 + 0.45 * nearness),
            std::lerp(top, kSide, nearness * (0.75 + 0.25 * nearness))};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = -10; column < 10; ++column) {
            // Adds two crossing stripes, so 0, 1 or 2 threads mix in 0, 0.46 or 0.92 of the check
            // colour. The 10 keeps the remainder from going negative.
            const int threads = (column + 10) % 2 + row % 2;
            scene.Shape(
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
                scene.palette.light.Mixed(check, 0.46 * threads));
        }
    }
}

void Curtain(Scene& scene, bool right)
{
    const auto placed = scene.Placed({right ? kSide - 50 : 50, 50}, 0, 1, right);
    const int folds = scene.Count(3, 5);
    // The widest fold goes first, so that the narrower ones stay visible on top. With 4 folds the
    // top widths are 250, 187.5, 125 and 62.5; all are narrowest at 450, where the band is drawn
    // across them.
    for (int i = folds; i > 0; --i) {
        const double share = 1.0 * i / folds;
        scene.Path(fmt::format("M0 0H{0:.1f}Q{0:.1f} 300 {1:.1f} 450Q{2:.1f} 560 {2:.1f} 700H0Z", 250 * share,
                       70 * share, 130 * share),
            scene.palette.accents[scene.detail % 2 ? 0 : 4].Lighter(0.28 * (i % 2)));
    }
    scene.Box(-8, 434, 92, 32, scene.palette.sun, 16);
}

} // namespace

void Room(Scene& scene, double tableTop)
{
    Wallpaper(scene, tableTop);
    Tablecloth(scene, tableTop);
}

void Town(Scene& scene)
{
    DaySky(scene, 420);
    const int houses = scene.Count(5, 7);
    const double width = kSide / houses;
    for (int i = 0; i < houses; ++i)
        House(scene, i * width, 720, width, scene.dice.Between(310, 470), scene.Accent(2 * i).Lighter(0.12));
    scene.Box(0, 720, kSide, 50, scene.palette.light.Mixed(scene.palette.dark, 0.12));
    Cobbles(scene, 770, scene.Count(2, 5));
    scene.Subject({500, 715}, 490);
    scene.Props();
    scene.Flyers();
}

void Table(Scene& scene)
{
    Room(scene, 660);
    Bunting(scene);
    scene.Oval({500, 795}, 310, 88, scene.Accent(3));
    scene.Oval({500, 788}, 280, 68, scene.palette.light.Lighter(0.6));
    scene.Scenery(740);
    scene.Subject({500, 550}, 560);
    scene.Props();
}

void Window(Scene& scene)
{
    const std::string opening = "M140 800V380A360 290 0 0 1 860 380V800Z";
    constexpr Colour kSill{0xdca468};
    const Colour wood = scene.palette.light;
    Wallpaper(scene, kSide);
    {
        // Keeps the landscape inside the opening. The block ends before the frame is drawn, or the
        // clip would cut away the outer half of its stroke.
        const auto clipped = scene.Clipped(opening);
        DaySky(scene, 600);
        Fields(scene, scene.Rolling(590, 26, 700), scene.Land(0.1), scene.Count(1, 12));
        Fields(scene, scene.Rolling(690, 22, 800), scene.Land(0.7), scene.Count(1, 9));
        RoundTree(scene, {245, 700}, 190, scene.Foliage());
        RoundTree(scene, {765, 690}, 160, scene.Foliage());
    }
    // The arch rises 290 from 380, so its top is at 90, where the upright bar starts.
    scene.Line(opening + "M500 90V800M140 400H860", 26, wood);
    Curtain(scene, false);
    Curtain(scene, true);
    scene.Box(22, 34, 956, 26, kBark, 13);
    scene.Box(0, 790, kSide, 210, {kSill.Lighter(0.25), kSill.Lighter(0.12)});
    for (int i = 1; i < 4; i += 2)
        scene.Box(0, 790 + 52.5 * i, kSide, 52.5, kSill);
    scene.StandSubject({500, 900}, 540, kSill);
    scene.Props();
}

} // namespace ContentTool::Compose
