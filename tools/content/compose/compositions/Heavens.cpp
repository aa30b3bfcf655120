/*
 * Draws a moonlit valley, a spiral sky with planets and a fleet of balloons, working from the far
 * sky towards the viewer. Planet and HotAirBalloon are drawn for a radius of 100 and scaled
 * through Placed. Crests are kept as Wave values where trees have to stand on them.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Land.h"
#include "compose/scenery/Plants.h"
#include "compose/scenery/Sky.h"

namespace ContentTool::Compose {
namespace {

void Planet(Scene& scene, Point at, double radius)
{
    const Colour colour = scene.AnyAccent();
    const Colour ring = scene.AnyAccent().Lighter(0.45);
    const bool ringed = scene.dice.Below(3) == 0;
    const auto placed = scene.Placed(at, scene.dice.Within(35), radius / 100);
    // The far half of the ring goes before the ball and the near half after it, so that the ring
    // seems to pass around.
    if (ringed) scene.Line("M-150 0A150 44 0 0 1 150 0", 24, ring);
    {
        const auto clipped = scene.Clipped(PathOf(Scalloped({}, 100, 0, 6)));
        // The lower edges of the ovals lie at 110, 70, 30, -10 and -50, so each leaves a band of
        // the one before it visible.
        for (int i = 0; i < 5; ++i)
            scene.Oval({0, -80 - 40.0 * i}, 220, 190, i % 2 ? colour.Lighter(0.4) : colour.Darker(0.2 - 0.05 * i));
    }
    if (ringed) scene.Line("M-150 0A150 44 0 0 0 150 0", 24, ring);
}

void HotAirBalloon(Scene& scene, Point at, double radius)
{
    const auto placed = scene.Placed(at, scene.dice.Within(5), radius / 100);
    const Colour stripes[] = {scene.AnyAccent(), scene.palette.light, scene.AnyAccent()};
    const auto gore = [](double width) {
        return fmt::format("M0-100C{0:.1f}-100 {1:.1f}-56 {1:.1f}-8C{1:.1f} 44 {2:.1f} 78 {3:.1f} 112H-{3:.1f}"
                           "C-{2:.1f} 78-{1:.1f} 44-{1:.1f}-8C-{1:.1f}-56-{0:.1f}-100 0-100Z",
            width * 0.6, width, width * 0.48, width * 0.24);
    };
    scene.Line("M-20 112L-14 146M20 112L14 146", 5, kBark.Darker(0.3));
    const int gores = radius > 120 ? 5 : 3;
    // Nested shapes from wide to narrow leave a strip of each showing. The cosine narrows them as
    // on a sphere, and the 0.4 keeps the last from shrinking to nothing: 5 gores reach 100, 94.2,
    // 77.6, 52.0 and 20.3 to either side.
    for (int i = 0; i < gores; ++i)
        scene.Path(gore(100 * std::cos(kPi / 2 * i / (gores - 0.4))), stripes[i % 3]);
    if (radius > 120) {
        const auto clipped = scene.Clipped(gore(100));
        scene.Path("M-110-12Q0 22 110-12V16Q0 50-110 16Z", stripes[0].Darker(0.35));
        for (int i = -3; i <= 3; ++i)
            scene.Disc({26.0 * i, 19 - 0.95 * i * i}, 8, scene.palette.sun);
    }
    scene.Box(-26, 104, 52, 15, stripes[0].Darker(0.35), 5);
    scene.Box(-18, 144, 36, 28, kBark.Lighter(0.3), 7);
    scene.Box(-22, 138, 44, 11, kBark, 5);
}

} // namespace

void Night(Scene& scene)
{
    const Point moon{500, 430};
    const Colour glow = scene.Sky(1);
    if (scene.dice.Heads()) {
        Rays(scene, moon, glow, scene.Sky(0), 2 * scene.Count(9, 16), scene.Count(1, 5));
    } else {
        scene.Background(scene.Sky(0).Darker(0.2));
        const int rings = scene.Count(3, 7);
        // The largest ring goes first, or it would hide the others: 3 rings have radii of 660, 550
        // and 440, with sky values of 0, 0.3 and 0.6.
        for (int i = rings; i > 0; --i)
            scene.Shape(Scalloped(moon, 330 + 330.0 * i / rings, 18, 26), scene.Sky(0.9 - 0.9 * i / rings));
    }
    scene.Disc(moon, 330, glow.Lighter(0.35));
    scene.Disc(moon, 298, {scene.palette.sun.Lighter(0.6), scene.palette.sun.Lighter(0.1)});
    // The spots stay inside the moon's disc of 298, as 235 + 36 = 271.
    for (const double angle : {-62.0, -20.0, 42.0, 75.0, -100.0})
        scene.Disc(Polar(moon, 235, angle), scene.dice.Between(16, 36), scene.palette.sun.Mixed({0xe0a860}, 0.35));
    Stars(scene, scene.Count(9, 44), 660, 400);
    Cloud(scene, {190, 600}, 250);
    Cloud(scene, {815, 440}, 210);
    const Wave far = scene.Rolling(735, 26, 900);
    Hill(scene, far, scene.Land(0));
    // The lower bound of 2 matters, because the spacing divides by pines - 1.
    const int pines = scene.Count(2, 12);
    for (int i = 0; i < pines; ++i) {
        const double x = 50 + 900.0 * i / (pines - 1);
        Pine(scene, {x, far.At(x) + 24}, scene.dice.Between(110, 170), scene.palette.nearLand.Darker(0.15));
    }
    Hill(scene, scene.Rolling(815, 20, 1000), scene.Land(0.5));
    scene.Scenery(850);
    Hill(scene, scene.Rolling(915, 16, 700), scene.Land(1));
    Wildflowers(scene, scene.Count(2, 26), 850, 975);
    scene.StandSubject({500, 860}, 610, scene.Land(0.6));
    scene.Props();
    scene.Flyers();
}

void Space(Scene& scene)
{
    const Point core{500 + scene.dice.Within(60), 500};
    // Doubling makes the number of arms even, so that light and dark still alternate where the
    // circle closes.
    const int arms = 2 * scene.Count(6, 10);
    const int rings = scene.Count(1, 4);
    scene.Background(scene.Sky(0));
    for (int arm = 0; arm < arms; ++arm) {
        for (int ring = 0; ring < rings; ++ring) {
            Outline sweep;
            // Traces one curved tile: steps below 0 go outwards along edge 0, step 0 adds both
            // outer corners, and steps above 0 return along edge 1. With 2 rings, ring 0 spans
            // radii from 0 to 430. The turn of 0.13 degrees per unit of radius makes the spiral,
            // and neighbouring arms compute their common edge alike, so they meet without gaps.
            for (int i = -30; i <= 30; ++i) {
                for (int edge = i > 0; edge <= (i >= 0); ++edge) {
                    const double radius = 860 * (ring + 1 - std::abs(i) / 30.0) / rings;
                    sweep.push_back(Polar(core, radius, 360.0 * (arm + edge) / arms + radius * 0.13));
                }
            }
            scene.Shape(
                sweep, scene.Sky((arm % 2 ? 0.45 : 0.8) - 0.45 * ring / rings).Mixed(scene.Accent(arm / 2), 0.1));
        }
    }
    Stars(scene, scene.Count(26, 70), 970, 270);
    const double first = scene.dice.Within(20);
    const int planets = scene.Count(4, 8);
    for (int i = 0; i < planets; ++i)
        Planet(scene, Polar(kCentre, 385, first + 360.0 * i / planets), scene.dice.Between(54, 76));
    scene.Subject(kCentre, 540);
    scene.Props();
    scene.Flyers();
}

void Balloons(Scene& scene)
{
    DaySky(scene, 720);
    Mountains(scene, 770, 170, scene.palette.water.Mixed({0x8b7fb8}, 0.65), scene.Count(4, 7));
    for (int i = 0; i < 3; ++i) {
        const Wave crest = scene.Rolling(765 + 78 * i, 18, 900);
        Fields(scene, crest, scene.Land(0.45 * i), scene.Count(3, 15));
        for (int tree = 0; tree < scene.detail; ++tree) {
            // Each tree keeps to the middle of its own slice: with a detail of 4, the second
            // stands between 0.3 and 0.45 of the width.
            const double x = kSide * (tree + scene.dice.Between(0.2, 0.8)) / scene.detail;
            RoundTree(scene, {x, crest.At(x) + 30}, 75 + 14 * i, scene.Foliage());
        }
    }
    constexpr Point kFleet[] = {{135, 400}, {865, 230}, {850, 540}, {170, 125}, {270, 610}, {690, 85}};
    // Draws detail + 1 balloons, so the six places suit a detail of up to 5, the limit in
    // ParseRecipe.
    for (int i = 0; i <= scene.detail; ++i)
        HotAirBalloon(scene, kFleet[i], 92 - 8 * i);
    // A large balloon stands in for a missing subject; being over 120 in radius, it gets 5 gores
    // and a dotted band.
    if (scene.recipe.subject.empty()) HotAirBalloon(scene, {505, 340}, 215);
    scene.Subject({505, 400}, 490);
    scene.Props();
}

} // namespace ContentTool::Compose
