/*
 * Builds pictures from concentric rings, or from a plate on a checked cloth, always working from
 * the outside in. Rings picks a petal count for each radius and hands the ring to PetalRing or
 * Band, and each ring covers the inner part of the one before it. Drawing in any other order would
 * bury the smaller rings. The scene's detail sets the spacing through RingStep, and the discs in
 * the middle go on last.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Plants.h"

#include <algorithm>

namespace ContentTool::Compose {
namespace {

/// Petals, each with smaller ones inside, whose tips reach `radius`.
void PetalRing(Scene& scene, double radius, double step, int count, int ring, PetalKind kind)
{
    // Petals are over twice as long as the distance between rings, so the next ring hides their
    // bases. The limit keeps the base from passing the centre.
    const double length = std::min(step * 2.1, radius);
    // The circumference at the petals' half length is shared out among them, plus 4 percent so
    // that they overlap slightly.
    const double width = 2 * kPi * (radius - length * 0.5) / count * 1.04;
    const Colour colour = scene.Accent(ring);
    const Colour lining = ring % 3 == 0 ? scene.palette.light : scene.Accent(ring + 2).Lighter(0.3);
    for (int i = 0; i < count; ++i) {
        // Odd rings turn by half a petal, which sets their tips between those of the even rings.
        const double angle = 360 * (i + 0.5 * (ring % 2)) / count;
        const auto placed = scene.Placed(Polar(kCentre, radius - length, angle), angle);
        scene.Path(Petal(kind, width, length), colour.Darker(0.07 * (i % 2)));
        if (width < 34) continue;
        // This placement nests in the petal's own, so it moves the lining outwards along the
        // petal. The lining then ends at 0.82 of the petal's length.
        const auto inner = scene.Placed({0, -length * 0.16});
        scene.Path(Petal(kind, width * 0.62, length * 0.66), lining);
        if (width < 58) continue;
        if (ring % 2) {
            scene.Disc({0, -length * 0.42}, std::min(width, length * 0.6) * 0.14, colour.Darker(0.4));
        } else {
            const auto core = scene.Placed({0, -length * 0.14});
            scene.Path(Petal(PetalKind::Pointed, width * 0.27, length * 0.38), colour.Darker(0.35));
        }
    }
}

/// A plain band set with beads or teeth, which rests the eye between rings of petals.
void Band(Scene& scene, double radius, double width, int count, int ring)
{
    // The band starts as a full disc whose middle is painted over at the end, so it wipes out
    // everything inside its radius.
    scene.Disc(kCentre, radius, scene.palette.dark);
    const bool beads = scene.dice.Heads();
    for (int i = 0; i < count; ++i) {
        const double angle = 360.0 * i / count;
        const Colour colour = scene.Accent(ring + 2 * (i % 2)).Lighter(0.35);
        if (beads)
            scene.Disc(Polar(kCentre, radius - width / 2, angle), std::min(width * 0.3, 2.4 * (radius - width) / count),
                colour);
        else
            scene.Shape({Polar(kCentre, radius - width - 4, angle - 180.0 / count), Polar(kCentre, radius - 9, angle),
                            Polar(kCentre, radius - width - 4, angle + 180.0 / count)},
                colour);
    }
    // Also trims the feet of the teeth, which start 4 inside this edge.
    scene.Disc(kCentre, radius - width, scene.palette.light.Mixed(scene.Accent(ring + 3), 0.25));
}

/// Rings of ornament from `outer` in to `inner`, about `step` apart.
void Rings(Scene& scene, double outer, double inner, double step)
{
    const int symmetry = 6 + 2 * scene.dice.Below(3);
    const int bandEvery = 3 + scene.dice.Below(4);
    // A braced list is evaluated from left to right, so the two draws keep their order.
    const PetalKind kinds[] = {
        static_cast<PetalKind>(scene.dice.Below(3)), static_cast<PetalKind>(scene.dice.Below(4))};
    int ring = 0;
    for (double radius = outer; radius > inner; ++ring) {
        // Doubling keeps the petals of neighbouring rings in step with each other.
        int count = symmetry;
        // With step 82, radius 740 and symmetry 6, the count doubles to 48, where each petal has
        // about 86. Near the centre the left side can be negative, and the count stays at the
        // symmetry.
        while (2 * kPi * (radius - step) / count > step * 1.9)
            count *= 2;
        // Bands stay within 560 of the centre and leave room for at least one more ring inside
        // them.
        if (ring % bandEvery == bandEvery - 1 && radius < 560 && radius > inner + step * 1.2) {
            Band(scene, radius, step * 0.55, count * 2, ring);
            radius -= step * 0.55;
        } else {
            // The petal kind changes every two rings: 0 and 1 share the first, 2 and 3 the second.
            PetalRing(scene, radius, step, count, ring, kinds[ring / 2 % 2]);
            radius -= step * 0.92;
        }
    }
}

double RingStep(const Scene& scene)
{
    constexpr double kSteps[] = {150, 108, 82, 64, 49};
    // The detail must be from 1 to 5, as it indexes the table directly.
    return kSteps[scene.detail - 1];
}

} // namespace

void Mandala(Scene& scene)
{
    const double step = RingStep(scene);
    scene.Background(scene.palette.dark);
    Rings(scene, 740, step * 1.1, step);
    scene.Shape(Scalloped(kCentre, step * 0.7, step * 0.15, 8), scene.palette.light);
    scene.Disc(kCentre, step * 0.36, scene.palette.sun);
}

void Portrait(Scene& scene)
{
    scene.Background(scene.palette.dark);
    Rings(scene, 740, 340, RingStep(scene));
    // These shrinking discs cover the petal bases that reach inside 340, and each leaves a rim of
    // the last one showing.
    scene.Shape(Scalloped(kCentre, 332, 14, 32), scene.palette.dark);
    scene.Disc(kCentre, 304, scene.palette.sun);
    scene.Disc(kCentre, 290, {scene.palette.light, scene.palette.skyLow.Lighter(0.45)});
    scene.Medallion(290);
}

void Platter(Scene& scene)
{
    // An odd number of checks gives all four corners the same colour.
    const int checks = 2 * scene.Count(3, 7) + 1;
    const double check = kSide / checks;
    // Squares are lightened by 0.85, 0.47 or 0.09, darkest where an odd row crosses an odd column,
    // like woven gingham. The extra 1 in their size closes the seams.
    for (int row = 0; row < checks; ++row)
        for (int column = 0; column < checks; ++column)
            scene.Box(column * check, row * check, check + 1, check + 1,
                scene.Accent(0).Lighter(0.85 - 0.38 * (row % 2 + column % 2)));
    scene.Shape(Scalloped(kCentre, 490, 20, 24), scene.palette.dark.Mixed(scene.Accent(2), 0.5));
    Band(scene, 456, 44, 16 * scene.Count(2, 4), 1);
    scene.Disc(kCentre, 398, scene.palette.light);
    scene.Shape(Scalloped(kCentre, 232, 16, 16), scene.Accent(3).Lighter(0.55));
    // Twelve helpings use a smaller size, because the circle at 312 leaves only about 163 for
    // each. Without props the loop does not run.
    const int helpings = scene.recipe.props.empty() ? 0 : scene.detail > 2 ? 12 : 8;
    for (int i = 0; i < helpings; ++i)
        scene.Motif(
            scene.Prop(i), Polar(kCentre, 312, 360.0 * i / helpings), helpings > 8 ? 138 : 152, 360.0 * i / helpings);
    scene.Subject(kCentre, 365);
}

} // namespace ContentTool::Compose
