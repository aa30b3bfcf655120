/*
 * Paints water scenes from the back forwards, with the subject placed between layers where it
 * should sit in or under the water. The helpers draw single plants, fish and waves around a base
 * point, and their feet are often left for a later hill to hide. Distance is shown by size, height
 * and shade, mostly worked out from y. Placements and clips act only while their objects live, so
 * the scopes around them matter as much as the order of the calls.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Land.h"
#include "compose/scenery/Plants.h"
#include "compose/scenery/Sky.h"

namespace ContentTool::Compose {
namespace {

void Seaweed(Scene& scene, Point base, double height, Colour colour)
{
    constexpr int kSteps = 40;
    // Drawn once, outside the loop, so that both halves sway alike and meet along the middle.
    const double phase = scene.dice.Within(kPi);
    for (const double side : {-1.0, 1.0}) {
        Outline half;
        for (int i = -kSteps; i <= kSteps; ++i) {
            // Rises from 0 at the root to 1 at the tip and falls back. The way up follows the
            // centre line and the way down the outer edge.
            const double along = 1 - std::abs(1.0 * i / kSteps);
            // Half a blade is 24 wide at the root and narrows to nothing at the tip. Halfway up it
            // is about 17.
            const double width = i > 0 ? side * 24 * std::sqrt(1 - along) : 0;
            // The sway depends on real height, one full wave in about 226, so tall weeds bend more
            // often instead of stretching.
            half.push_back(base + Point{20 * std::sin(phase + along * height / 36) + width, -height * along});
        }
        scene.Shape(half, side < 0 ? colour : colour.Lighter(0.22));
    }
}

void FanCoral(Scene& scene, Point base, double size, Colour colour)
{
    // From the outside in, so the upright middle lobe ends on top. The outermost lean 69 degrees.
    for (const int i : {-3, 3, -2, 2, -1, 1, 0}) {
        const auto placed = scene.Placed(base, 23 * i);
        scene.Path(Petal(PetalKind::Round, size * 0.36, size), colour.Lighter(0.22 * (std::abs(i) % 2)));
        if (scene.detail > 3) scene.Disc({0, -size * 0.8}, size * 0.075, colour.Lighter(0.65));
    }
}

void Minnow(Scene& scene, Point at, bool mirrored, Colour colour)
{
    const auto placed = scene.Placed(at, scene.dice.Within(12), 1, mirrored);
    // The tail comes first so that the body covers its root. Unmirrored, the fish faces left.
    scene.Path("M14 0L44-19Q37 0 44 19Z", colour.Darker(0.15));
    scene.Path("M-34 0Q-8-34 26 0Q-8 34-34 0Z", colour);
    scene.Path("M-34 0Q-24-13-12-16Q-4 0-12 16Q-24 13-34 0Z", colour.Lighter(0.5));
    scene.Disc({-20, -2}, 2.6, scene.palette.dark);
}

/// A row of round waves, each with arcs inside it.
void Billows(Scene& scene, double y, double radius, int row)
{
    const int arcs = scene.Count(1, 4);
    // Lower rows are nearer and get darker water: none at 560, about 0.3 at 944.
    const Colour water = scene.palette.water.Lighter(0.25).Darker((y - 560) / 1300);
    int index = 0;
    // Even rows start half a step to the left. The step of 1.8 radii makes neighbours overlap.
    for (double x = row % 2 ? 0 : -radius * 0.9; x < kSide + radius; x += radius * 1.8, ++index) {
        // Counting the parity from the inside keeps the innermost arc in the plain water colour
        // however many there are. Three arcs have 1, 0.76 and 0.52 of the radius.
        for (int arc = 0; arc < arcs; ++arc)
            scene.Disc({x, y + radius}, radius * (1 - 0.72 * arc / arcs),
                water.Lighter(((arcs - arc) % 2 ? 0 : 0.5) + 0.08 * (index % 2)));
    }
}

void LilyPad(Scene& scene, Point at, double radius)
{
    const Colour colour = scene.Foliage();
    const double notch = scene.dice.Within(180);
    const int ribs = scene.Count(1, 6);
    for (int i = 0; i < ribs; ++i) {
        // The ribs share 325 degrees, and the remaining 35 form the notch.
        Outline rib = Sector({}, 0, radius, notch + 325.0 * i / ribs, notch + 325.0 * (i + 1) / ribs);
        for (Point& point : rib)
            point = at + Point{point.x, point.y * 0.55};
        scene.Shape(rib, colour.Lighter(0.1 + 0.16 * (i % 2)));
    }
}

void Bulrush(Scene& scene, Point base, double height)
{
    const auto placed = scene.Placed(base, scene.dice.Within(9));
    scene.Box(-5, -height, 10, height, scene.palette.nearLand.Darker(0.3), 5);
    // The head starts 24 below the tip of the stem, and a corner radius of half its width makes
    // its ends round.
    scene.Box(-14, 24 - height, 28, 84, kBark, 14);
    for (const double turn : {-13.0, 15.0}) {
        const auto blade = scene.Placed({}, turn);
        scene.Path(Petal(PetalKind::Pointed, 26, height * 0.68), scene.Foliage());
    }
}

} // namespace

void Reef(Scene& scene)
{
    const Colour water = scene.palette.water;
    Bands(scene, water.Lighter(0.6), water.Darker(0.35), 880, scene.Count(6, 10));
    if (scene.detail > 2) {
        // Narrow shafts of light fan out from a point above the picture; 180 degrees is straight
        // down.
        for (const double angle : {154.0, 170.0, 186.0, 202.0})
            scene.Glaze(Sector({480, -320}, 0, 1400, angle, angle + 7), scene.palette.light, 0.16);
    }
    const int weeds = scene.Count(4, 12);
    for (int i = 0; i < weeds; ++i) {
        // Spreads the weeds from 35 to 965. The division needs at least two of them, and the count
        // starts at 4.
        const double x = 35 + 930.0 * i / (weeds - 1);
        // Weeds grow taller towards the sides, from 130 in the middle to between 409 and 572 at
        // the edge, which leaves room for the subject.
        const double height = 130 + std::abs(x - 500) * scene.dice.Between(0.6, 0.95);
        Seaweed(scene, {x, 900}, height, Colour{0x2fae7e}.Mixed(scene.AnyAccent(), 0.2));
    }
    // One throw for the whole shoal, so that every minnow swims the same way.
    const bool rightwards = scene.dice.Heads();
    const Colour shoal = scene.Accent(0);
    for (const Point at : scene.Scatter(scene.Count(0, 30), 50, 620, 92, 340))
        if (at.y > 270 || std::abs(at.x - kCentre.x) < 220)
            Minnow(scene, at, rightwards, at.x < 500 ? shoal : scene.palette.sun);
    for (const Point at : scene.Scatter(scene.Count(7, 26), 30, 700, 60, 300)) {
        const double radius = scene.dice.Between(9, 21);
        scene.Disc(at, radius, water.Lighter(0.82));
    }
    for (int i = 0; i < scene.detail; ++i)
        FanCoral(scene, {200 + 600 * (i + 0.5) / scene.detail, 885}, 125, scene.AnyAccent());
    // The sand comes after the weeds and corals, whose feet at 900 and 885 it buries.
    Hill(scene, scene.Rolling(865, 14, 600), kSand.Darker(0.12));
    Hill(scene, scene.Rolling(935, 12, 500), kSand);
    Pebbles(scene, scene.Count(3, 18), 895, 980, kSand.Darker(0.2));
    scene.Subject({500, 460}, 560);
    scene.Props();
    scene.Flyers();
}

void Ocean(Scene& scene)
{
    DaySky(scene, 580);
    scene.Scenery(620);
    scene.Box(0, 590, kSide, 410, scene.palette.water.Lighter(0.4));
    // High detail always gives the round waves and throws no dice.
    const bool stylised = scene.detail > 2 || scene.dice.Heads();
    if (!stylised) Swell(scene, 630, 1000, 5);
    for (int row = 0; row < 7; ++row) {
        // Three rows of waves lie behind the subject and four in front, so it sits in the water.
        // The loop runs even without billows because it also draws the subject.
        if (row == 3) scene.Subject({500, 535}, 560);
        if (stylised) Billows(scene, 620 + 54 * row, 88, row);
    }
    scene.Props();
    scene.Flyers();
}

void Beach(Scene& scene)
{
    DaySky(scene, 470);
    Swell(scene, 470, 690, scene.Count(3, 7));
    // One wave serves three times, moved down and along between colours. Each layer leaves a strip
    // of about 26 of the last: foam, then wet sand, then dry.
    Wave tide = scene.Rolling(680, 20, 420);
    for (const Colour colour : {scene.palette.light, kSand.Darker(0.12), kSand}) {
        scene.Shape(tide.Below(), colour);
        tide.y += 26;
        tide.phase += 0.3;
    }
    Hill(scene, scene.Rolling(880, 18, 700), kSand.Lighter(0.3));
    Pebbles(scene, scene.Count(4, 26), 780, 980, kSand.Darker(0.1));
    for (const Point at : scene.Scatter(scene.Count(1, 9), 790, 965, 130))
        scene.Shape(Star(at, 32, 15, 5, at.x), scene.AnyAccent());
    scene.Motif("palm-tree", {150, 580}, 400, 0, true);
    if (scene.detail > 2) scene.Motif("palm-tree", {875, 620}, 300);
    scene.StandSubject({540, 880}, 470, kSand);
    scene.Props();
    scene.Flyers();
}

void Pond(Scene& scene)
{
    DaySky(scene, 400);
    const Wave bank = scene.Rolling(390, 16, 800);
    const int bushes = scene.Count(6, 11);
    // Includes both ends, so a bush stands at each side of the picture. The bank drawn next covers
    // their feet.
    for (int i = 0; i <= bushes; ++i) {
        const double x = kSide * i / bushes;
        scene.Shape(Scalloped({x, bank.At(x) + 14}, 70 + 22 * (i % 2), 11, 11), scene.Foliage().Lighter(0.1 * (i % 2)));
    }
    Hill(scene, bank, scene.Land(0.2));
    const auto water = scene.palette.water;
    {
        // The clip holds only inside these braces. Within it, Background fills just the pond, and
        // the lilies and rushes that follow are not cut off.
        const auto clipped = scene.Clipped(PathOf(scene.Rolling(455, 10, 600).Below()));
        scene.Background(water.Lighter(0.62));
        const int ripples = scene.Count(4, 9);
        // Widest first, so the smaller ripples stay visible. With four, the reaches are 740, 610,
        // 480 and 350.
        for (int i = ripples; i > 0; --i) {
            const double reach = 220 + 520.0 * i / ripples;
            scene.Oval({500, 740}, reach, reach * 0.5 - 50,
                water.Darker(0.25).Mixed(water.Lighter(0.3), 1.0 * i / ripples).Lighter(0.12 * (i % 2)));
        }
    }
    for (const Point at : scene.Scatter(scene.Count(5, 17), 520, 960, 150, 300))
        LilyPad(scene, at, at.y / 11);
    for (int i = 0; i < scene.Count(2, 6); ++i) {
        const int pair = i / 2;
        // Rushes come in pairs, inset 40, 92 and 144 from the sides. The inner ones are shorter
        // and stand higher up, so they look farther away.
        const double inset = 40 + 52 * pair;
        Bulrush(scene, {i % 2 ? inset : kSide - inset, 690 - inset * 0.5}, 360 - inset);
    }
    scene.Subject({500, 535}, 540);
    scene.Props();
    scene.Flyers();
}

} // namespace ContentTool::Compose
