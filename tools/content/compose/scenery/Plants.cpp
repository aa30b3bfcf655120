/*
 * Draws leaves, flowers and trees as small groups of paths on a scene. Most plants are laid out in
 * units of their own, with the base at the origin and growth towards negative y, and a placed
 * group then scales and turns them. Larger plants are assembled from smaller ones: a frond from
 * leaves, a bloom from whorls of petals, a meadow from blooms, leaves and tufts. Within a plant,
 * later shapes cover earlier ones.
 */
#include "compose/scenery/Plants.h"

namespace ContentTool::Compose {
namespace {

void Whorl(Scene& scene, PetalKind kind, int count, double length, double turn, Colour colour)
{
    // Petals narrow as their number grows: 12 petals of length 100 are 34 wide, 5 are 82.
    const std::string petal = Petal(kind, length * 4.1 / count, length);
    for (int i = 0; i < count; ++i) {
        const auto placed = scene.Placed({}, turn + 360.0 * i / count);
        // Neighbours of one colour would bake into one region.
        const bool oddOneOut = count % 2 == 1 && i == count - 1;
        // Five petals get tints of 0, 0.16, 0, 0.16 and 0.08, because the last one lies beside the
        // first.
        scene.Path(petal, oddOneOut ? colour.Lighter(0.08) : colour.Lighter(0.16 * (i % 2)));
    }
}

} // namespace

std::string Petal(PetalKind kind, double width, double length)
{
    struct Curve {
        Point belly, shoulder;
    };
    // The right half's control points, as shares of the width and the length.
    constexpr Curve kCurves[] = {{{0.72, 0.25}, {0.6, 0.7}}, {{0.45, 0.3}, {0.85, 0.98}}, {{1.05, 0.5}, {0.1, 0.75}}};
    // Has to return before the table lookup, which holds only the three curved kinds, in the order
    // of the enum.
    if (kind == PetalKind::Diamond)
        return PathOf({{0, 0}, {width * 0.56, -length * 0.52}, {0, -length}, {-width * 0.56, -length * 0.52}});

    const Curve& curve = kCurves[static_cast<int>(kind)];
    // Goes up the right side to the tip and back down the left with the same numbers mirrored. The
    // minus signs are part of the text, so neither width nor length may be negative.
    return fmt::format("M0 0C{0:.1f} -{1:.1f} {2:.1f} -{3:.1f} 0 -{4:.1f}C-{2:.1f} -{3:.1f} -{0:.1f} -{1:.1f} 0 0Z",
        curve.belly.x * width, curve.belly.y * length, curve.shoulder.x * width, curve.shoulder.y * length, length);
}

void Leaf(Scene& scene, Point base, double turn, double length, Colour colour)
{
    const auto placed = scene.Placed(base, turn, length / 100);
    scene.Path("M0 0C32-22 28-68 0-100C-28-68-32-22 0 0Z", colour);
    // Only leaves of 70 or more get a lighter right half. Those of a frond are all shorter and
    // stay in one colour.
    if (length >= 70) scene.Path("M0 0C32-22 28-68 0-100Z", colour.Lighter(0.22));
}

void VeinedLeaf(Scene& scene, Point base, double turn, double length, Colour colour)
{
    const auto placed = scene.Placed(base, turn, length / 100);
    // The clip is opened inside the placed group, so its path is in the leaf's own units. It trims
    // the stripes, which are drawn well past the leaf's edge.
    const auto clipped = scene.Clipped("M0 0C38-12 32-66 0-100C-32-66-38-12 0 0Z");
    const int veins = scene.Count(2, 6);
    for (const double side : {-40.0, 40.0}) {
        for (int i = 0; i < veins; ++i) {
            // Each stripe runs up past the tip and the next covers all but its lower end. With 4
            // veins they start at 40, -14, -36 and -58; the first starts below the base to leave
            // no gap there.
            const double y = i == 0 ? 40 : 8 - 88.0 * i / veins;
            const Colour half = side < 0 ? colour.Darker(0.08) : colour.Lighter(0.08);
            scene.Shape(
                {{0, y}, {side, y - 30}, {side, -110}, {0, -110}}, half.Mixed(scene.palette.sun, 0.2 * (i % 2)));
        }
    }
}

void Frond(Scene& scene, Point base, double turn, double length, Colour colour)
{
    // The scale stays 1 because the stem's width and the leaves have fixed sizes. A longer frond
    // gets more leaves, not bigger ones.
    const auto placed = scene.Placed(base, turn, 1, scene.dice.Heads());
    // A length of 260 gives 5 steps: four pairs and a single leaf at the tip. Below 52 only the
    // stem is drawn.
    const int pairs = static_cast<int>(length / 52);
    const double bend = length * 0.18;
    scene.Line(fmt::format("M0 0Q0 {:.1f} {:.1f} {:.1f}", -length * 0.4, bend, -length * 0.8), 9, colour.Darker(0.25));
    for (int i = 1; i <= pairs; ++i) {
        const double along = 1.0 * i / pairs;
        // This is exactly the stem's quadratic curve at `along`, so the leaves sit on it. Change
        // the curve and this formula together.
        const Point at{bend * along * along, -length * 0.8 * along};
        const Colour leaf = colour.Lighter(0.14 * (i % 2));
        if (i == pairs) {
            // The stem ends in the direction 0.18 across to 0.4 up, about 24 degrees, and the last
            // leaf continues it.
            Leaf(scene, at, 24, 62, leaf);
            break;
        }
        // The pair opens 58 degrees to either side of a lean that grows towards those 24 degrees.
        Leaf(scene, at, 24 * along - 58, 69 - 12 * along, leaf);
        Leaf(scene, at, 24 * along + 58, 69 - 12 * along, leaf.Darker(0.08));
    }
}

void Bloom(Scene& scene, Point centre, double radius, Colour colour)
{
    const auto placed = scene.Placed(centre, scene.dice.Within(180));
    const Colour heart = scene.palette.sun.Mixed({0xffb030}, 0.5);
    // Petals would be too fine at this size, so a small bloom is one scalloped shape and a heart,
    // with no throw for its kind.
    if (radius < 45) {
        scene.Shape(Scalloped({}, radius, radius * 0.5, 5), colour);
        scene.Disc({}, radius * 0.36, heart);
        return;
    }
    switch (scene.dice.Below(4)) {
    case 0:
        Whorl(scene, PetalKind::Round, 12, radius, 0, colour.Lighter(0.25));
        scene.Disc({}, radius * 0.38, colour.Darker(0.25));
        break;
    case 1:
        Whorl(scene, PetalKind::Pointed, 8, radius * 1.05, 0, colour.Darker(0.12));
        // Half of the 45 degrees between petals, so the inner whorl shows in the gaps of the outer
        // one.
        Whorl(scene, PetalKind::Pointed, 8, radius * 0.78, 22.5, colour.Lighter(0.4));
        break;
    case 2:
        Whorl(scene, PetalKind::Round, 5, radius, 0, colour);
        Whorl(scene, PetalKind::Round, 5, radius * 0.56, 0, colour.Lighter(0.6));
        break;
    default:
        // Three stacked discs of 1, 0.74 and 0.48 times the radius, with 9, 7 and 5 bumps, each
        // lighter than the one below.
        for (int i = 0; i < 3; ++i)
            scene.Shape(
                Scalloped({}, radius * (1 - 0.26 * i), radius * 0.16, 9 - 2 * i), colour.Darker(0.1).Lighter(0.27 * i));
    }
    scene.Disc({}, radius * 0.22, heart);
}

void Wildflowers(Scene& scene, int count, double top, double bottom)
{
    // The points come sorted from top to bottom, so nearer plants overlap farther ones. Heads have
    // a radius below 31, so a gap of 66 keeps them from touching.
    for (const Point at : scene.Scatter(count, top, bottom, 66)) {
        if (scene.dice.Below(3) == 0) {
            Tuft(scene, at, 52, scene.palette.nearLand.Darker(0.25));
            continue;
        }
        Leaf(scene, at, -105, 50, scene.palette.nearLand.Darker(0.28));
        Leaf(scene, at, 115, 50, scene.palette.nearLand.Darker(0.28));
        // Thrown in a statement of its own, because the next call throws for the radius and the
        // order of a call's arguments is not fixed.
        const Colour colour = scene.AnyAccent().Lighter(0.2);
        Bloom(scene, at, scene.dice.Between(22, 31), colour);
    }
}

void Tuft(Scene& scene, Point base, double height, Colour colour)
{
    const auto placed = scene.Placed(base, 0, height / 50);
    scene.Path("M-16 0Q-18-20-32-34Q-14-30-8-18Q-8-38 0-52Q9-38 8-18Q16-32 32-36Q19-20 16 0Z", colour);
}

void Pine(Scene& scene, Point base, double height, Colour colour, bool snowy)
{
    const auto placed = scene.Placed(base, 0, height / 100);
    scene.Box(-5, -20, 10, 20, kBark);
    for (int i = 0; i < 3; ++i) {
        // Tiers start at -14, -39 and -64 with scales of 1, 0.8 and 0.6. The top one ends at -64 -
        // 36, which is exactly -100, the full height. Each group closes with its pass, so the
        // scales do not multiply.
        const auto tier = scene.Placed({0, -14.0 - 25 * i}, 0, 1 - 0.2 * i);
        scene.Path("M0-60Q12-24 34-4Q0 6-34-4Q-12-24 0-60Z", colour.Lighter(0.09 * i));
        // Covers the right half only. Snow takes 0.2, 0.11 and 0.02 of the needle colour, so it is
        // whitest at the top.
        scene.Path("M0-60Q12-24 34-4Q17 1 0 1Z",
            snowy ? scene.palette.light.Mixed(colour, 0.2 - 0.09 * i) : colour.Darker(0.26 - 0.07 * i));
    }
}

void RoundTree(Scene& scene, Point base, double height, Colour colour)
{
    const auto placed = scene.Placed(base, 0, height / 100);
    scene.Shape(Scalloped({0, -62}, 38, 6, 9), colour);
    scene.Shape(Scalloped({-7, -68}, 23, 4, 7), colour.Lighter(0.22));
    // Painted after the crown so that the branches show in front of it.
    scene.Path("M-6 0L-4-30L-17-46L-13-50L0-38L13-54L17-50L4-30L6 0Z", kBark);
}

void Acacia(Scene& scene, Point base, double height, Colour colour)
{
    const auto placed = scene.Placed(base, 0, height / 100, scene.dice.Heads());
    scene.Path("M-6 0Q0-36-30-66H-21Q-6-54 0-42Q4-60 2-84H9Q12-66 8-50L26-64H35Q2-42 6 0Z", kBark.Darker(0.2));
    // The crown follows the trunk here and hides the ends of the branches.
    scene.Path("M-34-80Q-26-100 4-100Q36-100 46-80Z", colour.Lighter(0.15));
    scene.Path("M-58-62Q-50-80-28-80Q-10-78-4-62Z", colour);
    scene.Path("M10-58Q16-74 34-74Q54-74 60-58Z", colour.Darker(0.12));
}

} // namespace ContentTool::Compose
