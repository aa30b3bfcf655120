/*
 * Paints outdoor pictures from back to front: sky, far land, trees, nearer land, then the subject,
 * props and flyers, so each step covers part of what came before. The helpers at the top draw
 * pieces that several layers or one picture need, and take their heights from the same waves as
 * the hills. Positions and sizes come from the shared scene.dice in the order of the calls, so a
 * draw added or moved changes those after it. Y grows downwards, and larger values lie nearer the
 * viewer.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Land.h"
#include "compose/scenery/Plants.h"
#include "compose/scenery/Sky.h"

#include <algorithm>

namespace ContentTool::Compose {
namespace {

/// Calls `plant` along a crest, at uneven spaces.
template <typename Plant>
void Along(Scene& scene, const Wave& crest, int count, Plant plant)
{
    for (int i = 0; i < count; ++i) {
        // Each plant stays in the middle half of its own slot, so neighbours are at least half a
        // slot apart. With four plants, the first lands between 0.0625 and 0.1875 of kSide.
        const double x = kSide * (i + scene.dice.Between(0.25, 0.75)) / count;
        const double size = scene.dice.Between(0.8, 1.2);
        plant(Point{x, crest.At(x) + 22}, size);
    }
}

void Fence(Scene& scene, const Wave& ground)
{
    const Colour wood = scene.palette.light;
    // The rail copies the ground's wave 26 higher, so it runs parallel to the hill, and it
    // overshoots both sides to hide its ends.
    Outline rail = Wave{ground.y - 26, ground.height, ground.length, ground.phase}.Between(-10, kSide + 10);
    // Walking back over the original points adds the lower edge in reverse order, which closes the
    // strip without crossing itself.
    for (size_t i = rail.size(); i-- > 0;)
        rail.push_back(rail[i] + Point{0, 15});
    scene.Shape(rail, wood.Mixed(kBark, 0.25));
    for (double x = 25; x < kSide; x += 63) {
        // The path below is in local coordinates and lands here only while `placed` lives. Each
        // post starts 18 under the ground line.
        const auto placed = scene.Placed({x, ground.At(x) + 18});
        scene.Path("M-12 0V-68L0-82L12-68V0Z", wood);
    }
}

void Trunk(Scene& scene, double x, double foot, double width, Colour colour)
{
    // Drawn in its own statement because C++ does not fix the order in which the arguments of one
    // call are evaluated.
    const bool mirrored = scene.dice.Heads();
    const auto placed = scene.Placed({x, foot}, scene.dice.Within(2.5), 1, mirrored);
    // The branch comes before the trunk, which then covers its root. For a foot at 790 it starts
    // 395 to 513 above the foot.
    scene.Line(fmt::format("M0 {:.1f}q70-40 90-220", -foot * scene.dice.Between(0.5, 0.65)), width * 0.36, colour);
    // `width` is half the spread at the foot: 84 gives a base 168 wide that narrows to 84. The 900
    // of height carries the trunk past the top of the picture.
    scene.Path(
        fmt::format("M-{0:.1f} 0Q-{1:.1f}-20-{1:.1f}-110V-900H{1:.1f}V-110Q{1:.1f}-20 {0:.1f} 0Z", width, width / 2),
        colour);
    if (width > 50)
        scene.Path(fmt::format("M{0:.1f} 0Q{1:.1f}-20 {1:.1f}-110V-900H8V-110Q8-20 {1:.1f} 0Z", width, width / 2),
            colour.Darker(0.18));
}

void Canopy(Scene& scene)
{
    // The lower, darker row goes first, with eight clumps from edge to edge. The seven of the
    // upper row then sit over its gaps.
    for (const int row : {1, 0}) {
        for (int i = 0; i < 7 + row; ++i) {
            const double x = kSide * (i + 0.5 - 0.5 * row) / 7;
            // The canopy hangs lower towards the sides: a clump 300 from the middle drops by 60,
            // which leaves an arch around the subject.
            const double droop = std::abs(x - kCentre.x) * 0.2;
            scene.Shape(Scalloped({x, droop - 50 + 75 * row}, 112, 16, 10),
                scene.Foliage().Darker(0.14 * row + 0.04 * (i % 2)));
        }
    }
    for (const Point at : scene.Scatter(scene.Count(0, 44), 20, 140, 52)) {
        const Colour colour = scene.palette.farLand.Mixed(scene.AnyAccent(), 0.35).Lighter(0.2);
        Leaf(scene, at, 180 + scene.dice.Within(60), 52, colour);
    }
}

void Aurora(Scene& scene)
{
    for (int ribbon = 0; ribbon < 2; ++ribbon) {
        const Wave hem = scene.Rolling(130 + 130 * ribbon, 44, 700);
        const int folds = scene.Count(6, 20);
        for (int i = 0; i < folds; ++i) {
            // One fold is a slice of the hem with its top edge 70 higher. Neighbours share a side,
            // and the alternating share of sky colour below makes them look pleated.
            Outline fold = hem.Between(kSide * i / folds, kSide * (i + 1) / folds);
            for (size_t point = fold.size(); point-- > 0;)
                fold.push_back(fold[point] - Point{0, 70});
            scene.Shape(fold,
                scene.Accent(ribbon * 2)
                    .Mixed(scene.Accent(ribbon * 2 + 1), 1.0 * i / folds)
                    .Mixed(scene.Sky(0.5), 0.25 + 0.2 * (i % 2)));
        }
    }
}

void StripedSun(Scene& scene, Point centre, double radius)
{
    scene.Disc(centre, radius + 34, scene.palette.sun.Mixed(scene.palette.skyLow, 0.5).Lighter(0.4));
    // The halo above is drawn before the clip starts, or it would be cut off at the sun's edge.
    // The clip must live until the last stripe is drawn.
    const auto clipped = scene.Clipped(PathOf(Scalloped(centre, radius, 0, 12)));
    const int stripes = scene.Count(4, 10);
    for (int i = 0; i < stripes; ++i) {
        const Colour colour = scene.palette.sun.Lighter(0.3).Mixed({0xff7a45}, 0.75 * i / stripes);
        // Every stripe is two radii tall, so it reaches the bottom of the sun and the next one
        // covers its lower part. With radius 250 and five stripes, the tops lie at -250, -175,
        // -100, -25 and 50 from the centre.
        scene.Box(0, centre.y - radius + 1.5 * radius * i / stripes, kSide, 2 * radius, colour);
    }
}

} // namespace

void Meadow(Scene& scene)
{
    DaySky(scene, 520);
    const Wave far = scene.Rolling(510, 34, 900);
    Fields(scene, far, scene.Land(0), scene.Count(1, 14));
    Along(scene, far, scene.Count(2, 8),
        [&](Point at, double size) { RoundTree(scene, at, 115 * size, scene.Foliage()); });
    Fields(scene, scene.Rolling(610, 28, 1100), scene.Land(0.3), scene.Count(1, 11));
    scene.Scenery(670);
    // The wave is kept in a variable because the fence must follow the very crest that the hill
    // was drawn with.
    const Wave near = scene.Rolling(725, 18, 1200);
    Hill(scene, near, scene.Land(0.65));
    if (scene.detail > 2) Fence(scene, near);
    Hill(scene, scene.Rolling(890, 18, 800), scene.Land(1));
    Wildflowers(scene, scene.Count(4, 40), 790, 975);
    scene.StandSubject({500, 845}, 540, scene.Land(0.8));
    scene.Props();
    scene.Flyers();
}

void Forest(Scene& scene)
{
    // Doubling the count keeps it even, so two alternating colours meet properly where the circle
    // closes.
    Rays(scene, {500, 400}, scene.Sky(1), scene.Sky(0.4), 2 * scene.Count(6, 12), 1);
    scene.Disc({500, 400}, 130, scene.palette.sun.Lighter(0.6));
    const Wave far = scene.Rolling(600, 22, 800);
    Hill(scene, far, scene.Land(0));
    // These widths run from 24 to 36, below the limit at which Trunk adds a shaded side, and the
    // sky mixed into the bark makes them look distant.
    Along(scene, far, scene.Count(4, 8),
        [&](Point at, double size) { Trunk(scene, at.x, at.y, 30 * size, kBark.Mixed(scene.Sky(0.6), 0.55)); });
    const Wave near = scene.Rolling(705, 18, 900);
    // Unlike the far trunks, these bushes are drawn before their hill, which then hides their
    // feet.
    Along(scene, near, scene.Count(5, 10), [&](Point at, double size) {
        scene.Shape(Scalloped(at, 88 * size, 12, 11), scene.Foliage().Lighter(size * 0.15));
    });
    Hill(scene, near, scene.Land(0.5));
    Trunk(scene, 70, 790, 84, kBark);
    Trunk(scene, 930, 770, 76, kBark);
    // Must follow the trunks, whose tops it covers.
    Canopy(scene);
    Hill(scene, scene.Rolling(890, 16, 700), scene.Land(1));
    for (int i = 0; i < scene.Count(0, 4); ++i) {
        // Fronds alternate left and right. The first pair leans 8 degrees inwards and the second
        // 24 degrees outwards.
        const double side = i % 2 ? 1 : -1;
        Frond(scene, {500 + side * 370, 830}, side * (i < 2 ? -8 : 24), 270, scene.palette.nearLand.Darker(0.2));
    }
    Wildflowers(scene, scene.Count(3, 30), 790, 975);
    scene.StandSubject({500, 850}, 530, scene.Land(0.6));
    scene.Props();
    scene.Flyers();
}

void Peaks(Scene& scene)
{
    DaySky(scene, 420);
    Mountains(scene, 560, 350, scene.palette.water.Mixed({0x8b7fb8}, 0.65), scene.Count(3, 5));
    const Wave shore = scene.Rolling(555, 10, 600);
    Hill(scene, shore, scene.Land(0.1));
    Along(
        scene, shore, scene.Count(3, 13), [&](Point at, double size) { Pine(scene, at, 125 * size, scene.Foliage()); });
    Swell(scene, 605, 770, scene.Count(2, 5));
    // Overlaps the lower edge of the water, which ends at 770, so that the near shore is a rolling
    // line.
    Hill(scene, scene.Rolling(765, 20, 1300), scene.Land(0.55));
    Pine(scene, {85, 810}, 330, scene.palette.nearLand.Darker(0.15));
    Pine(scene, {920, 805}, 270, scene.palette.nearLand.Darker(0.15));
    Hill(scene, scene.Rolling(905, 16, 800), scene.Land(1));
    Wildflowers(scene, scene.Count(3, 34), 820, 975);
    scene.StandSubject({500, 875}, 480, scene.Land(0.7));
    scene.Props();
    scene.Flyers();
}

void Snow(Scene& scene)
{
    const Colour snow = scene.palette.light;
    const Colour shade = scene.palette.water;
    Bands(scene, scene.Sky(0), scene.Sky(1), 560, scene.Count(3, 6));
    if (scene.detail > 1)
        Aurora(scene);
    else
        Sun(scene, {kCentre.x + scene.sunSide * 250, 230}, 90);
    Mountains(scene, 610, 280, shade.Mixed(scene.palette.skyHigh, 0.4), scene.Count(3, 6));
    const Wave far = scene.Rolling(610, 20, 800);
    scene.Shape(far.Below(), snow.Mixed(shade, 0.4));
    Along(
        scene, far, scene.Count(3, 11), [&](Point at, double size) { Pine(scene, at, 165 * size, {0x2f8577}, true); });
    // The three drifts start near 705, 800 and 895, with 0.26, 0.14 and 0.02 of shade, so the snow
    // whitens towards the viewer.
    for (int i = 0; i < 3; ++i)
        scene.Shape(scene.Rolling(705 + 95 * i, 22, 800).Below(), snow.Mixed(shade, 0.26 - 0.12 * i));
    scene.Scenery(750);
    // Flakes below 700 fall in front of the snow and are tinted, since plain ones would hardly
    // show there.
    for (const Point at : scene.Scatter(scene.Count(10, 70), 25, 975, 75))
        scene.Disc(at, scene.dice.Between(8, 13), at.y < 700 ? snow : snow.Mixed(shade, 0.5));
    scene.StandSubject({500, 865}, 520, snow.Mixed(shade, 0.25));
    scene.Props();
    scene.Flyers();
}

void Savanna(Scene& scene)
{
    Bands(scene, scene.Sky(0), scene.Sky(1), 600, scene.Count(4, 10));
    StripedSun(scene, {500 + scene.dice.Within(140), 380}, 250);
    Cloud(scene, {160, 140}, 220);
    Cloud(scene, {850, 290}, 190);
    const int dunes = scene.Count(4, 8);
    for (int i = 0; i < dunes; ++i) {
        const Wave crest = scene.Rolling(575 + 400.0 * i / dunes, 26, 850);
        // The divisor needs at least two dunes, which the lower bound of 4 provides. With five,
        // the land positions are 0, 0.25, 0.5, 0.75 and 1.
        Hill(scene, crest, scene.Land(i / (dunes - 1.0)).Darker(0.07 * (i % 2)));
    }
    // These trees only fill in when the recipe names no scenery of its own.
    if (scene.recipe.scenery.empty()) {
        Acacia(scene, {150, 660}, 245, {0x6b8f3c});
        Acacia(scene, {875, 630}, 185, {0x7f9c45});
    }
    scene.Scenery(690);
    Pebbles(scene, scene.Count(3, 22), 700, 975, scene.Land(0.4).Lighter(0.3));
    for (const Point at : scene.Scatter(scene.Count(4, 34), 700, 990, 70))
        Tuft(scene, at, at.y / 15, scene.Land(1).Mixed({0x5c7a30}, scene.dice.Between(0.5, 0.95)));
    scene.StandSubject({500, 870}, 560, scene.Land(0.7));
    scene.Props();
    scene.Flyers();
}

void Jungle(Scene& scene)
{
    Rays(scene, {500, 470}, scene.Sky(1), scene.Sky(0.2), 2 * scene.Count(7, 12), 1);
    Sun(scene, {500, 480}, 225);
    Hill(scene, scene.Rolling(720, 20, 700), scene.Land(0.2));
    Hill(scene, scene.Rolling(860, 16, 700), scene.Land(0.7));
    const int leaves = scene.Count(11, 20);
    for (const int layer : {0, 1}) {
        for (int i = 0; i < leaves; ++i) {
            // Angle 0 points up, so the leaves run from -152 to 152 degrees and leave the ground
            // open. The second layer sits half a step on, between the leaves of the first.
            const double angle = -152 + 304 * (i + 0.5 * layer) / (leaves - 0.5);
            const Point edge = Polar({}, 1, angle);
            // Dividing by the larger coordinate moves the point from a circle to a square 520 from
            // the centre on each side. At 45 degrees the offset is 520 by 520, so corner leaves
            // start farther out and grow longer.
            const Point base = kCentre + edge * (520 / std::max(std::abs(edge.x), std::abs(edge.y)));
            const double turn = angle + 180 + scene.dice.Within(24);
            const double length = (base - kCentre).Length() * (layer ? 0.42 : 0.53);
            if (layer == 1 && i % 3 == 0)
                Frond(scene, base, turn, length * 1.1, scene.Land(0).Lighter(0.1));
            else
                VeinedLeaf(scene, base, turn, length, scene.Foliage().Darker(layer ? 0 : 0.2));
        }
    }
    for (const Point at : scene.Scatter(scene.Count(3, 9), 70, 720, 210, 440))
        Bloom(scene, at, 58, scene.AnyAccent());
    scene.StandSubject({500, 850}, 560, scene.Land(0.5));
    scene.Props();
    scene.Flyers();
}

} // namespace ContentTool::Compose
