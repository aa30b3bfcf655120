/*
 * Draws a wreath, a bouquet in a pot and a bed of blooms, with leaves laid down before the flowers
 * that cover them. The subject has a different role in each: Wreath sets it in the middle, Vase
 * repeats it among the blooms, and Garden gives it a framed place.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Plants.h"
#include "compose/scenery/Sky.h"

namespace ContentTool::Compose {
namespace {

void Pot(Scene& scene, Point foot)
{
    constexpr const char* kForms[] = {
        "M-80 0C-190-110-170-220-70-270Q-60-300-95-330H95Q60-300 70-270C170-220 190-110 80 0Z",
        "M-95 0Q-150-150-130-330H130Q150-150 95 0Z", "M-70 0C-210-50-190-260-90-290V-330H90V-290C190-260 210-50 70 0Z"};
    const std::string form = kForms[scene.dice.Below(3)];
    const Colour glaze = scene.palette.water.Mixed(scene.Accent(3), 0.3).Darker(0.2);
    const auto placed = scene.Placed(foot);
    scene.Oval({0, -4}, 170, 30, scene.palette.light);
    const auto clipped = scene.Clipped(form);
    // Each band is filled from its curved top edge down past the foot, so the bands must go from
    // top to bottom: the next one covers all but a strip 70 high.
    for (int band = 0; band < 5; ++band) {
        const double y = -340 + 70 * band;
        scene.Path(fmt::format("M-200 {}q200 40 400 0V10H-200Z", y - 20),
            band % 2 ? scene.palette.light.Mixed(glaze, 0.15) : glaze);
        for (int i = -3; i <= 3; ++i) {
            // The square term bends the row of ornaments along with the band: at i = 3 they sit
            // 11.7 higher than in the middle.
            const Point at{52.0 * i, y + 35 - 1.3 * i * i};
            if (band % 2)
                scene.Shape(Star(at, 25, 13, 4), scene.Accent(band));
            else
                scene.Disc(at, 11, scene.palette.sun);
        }
    }
}

/// Points on a sunflower's spiral, outermost first, which fill a disc evenly.
std::vector<Point> Spiral(int count, double radius)
{
    std::vector<Point> points;
    // The square root gives each point an equal share of the area; a plain ratio would crowd the
    // middle. Counting down puts the innermost point last, so Vase draws it on top.
    for (int i = count - 1; i >= 0; --i)
        points.push_back(Polar({}, radius * std::sqrt((i + 0.2) / count), 137.5 * i));
    return points;
}

} // namespace

void Wreath(Scene& scene)
{
    constexpr double kRadius = 355;
    CrazyPaving(scene, 230 - 26 * scene.detail, scene.palette.light, scene.palette.skyHigh.Lighter(0.35));
    scene.Disc(kCentre, kRadius, {scene.palette.light.Lighter(0.5), scene.palette.skyLow.Lighter(0.5)});
    // A multiple of 4 is even, so the two shades still alternate where the ring closes.
    const int leaves = 4 * scene.Count(5, 9);
    for (int i = 0; i < leaves; ++i) {
        const double angle = 360.0 * i / leaves;
        const Point base = Polar(kCentre, kRadius, angle);
        Leaf(scene, base, angle + 42, 150, scene.Foliage().Darker(0.06 * (i % 2)));
        Leaf(scene, base, angle + 140, 112, scene.Foliage().Lighter(0.06 * (i % 2)));
        if (scene.detail > 2) scene.Disc(Polar(kCentre, kRadius + 118, angle + 5), 12, scene.Accent(1));
    }
    const int flowers = scene.detail > 2 ? 12 : 8;
    for (int i = 0; i < flowers; ++i) {
        const double angle = 360.0 * i / flowers;
        const Point at = Polar(kCentre, kRadius + 8, angle);
        // Props take every second place. Subtracting 1 keeps a rounding error from mirroring a
        // motif that stands on the vertical centre line.
        if (i % 2 == 0 && !scene.recipe.props.empty())
            scene.Motif(scene.Prop(i / 2), at, flowers > 8 ? 190 : 225, 0, at.x < kCentre.x - 1);
        else
            Bloom(scene, at, flowers > 8 ? 78 : 92, scene.Accent(i));
    }
    scene.Subject(kCentre, 420);
}

void Vase(Scene& scene)
{
    const Point heart{500, 410};
    Room(scene, 790);
    const int sprays = scene.Count(7, 13);
    for (int i = 0; i < sprays; ++i) {
        const double angle = -118 + 236.0 * i / (sprays - 1);
        if (i % 2)
            Frond(scene, Polar(heart, 130, angle), angle, 270, scene.Foliage());
        else
            VeinedLeaf(scene, Polar(heart, 110, angle), angle, 270, scene.Foliage());
    }
    Pot(scene, {500, 950});
    scene.Oval(heart, 250, 215, scene.palette.nearLand.Darker(0.4));
    const int flowers = scene.Count(7, 19);
    // Keeps the total area of the blooms constant: 16 flowers get a radius of 77.5.
    const double radius = 310 / std::sqrt(flowers);
    int index = 0;
    for (const Point offset : Spiral(flowers, 265)) {
        const Point at = heart + Point{offset.x, offset.y * 0.85};
        // Every fourth place shows the subject, counted back from the last one. With 7 flowers, 7
        // % 4 = 3 picks places 3 and 7, so the innermost flower, drawn on top, is always the
        // subject.
        if (!scene.recipe.subject.empty() && ++index % 4 == flowers % 4)
            scene.Motif(scene.recipe.subject, at, radius * 2.3, offset.x / 8);
        else
            Bloom(scene, at, radius, scene.AnyAccent());
    }
    scene.Props();
    scene.Flyers();
}

void Garden(Scene& scene)
{
    const double radius = 160 - 15 * scene.detail;
    const bool hasSubject = !scene.recipe.subject.empty();
    scene.Background(scene.palette.dark);
    const auto places = scene.Scatter(120, 20, 980, radius * 1.7, hasSubject ? 340 : 0);
    // Leaves and blooms take separate passes over the same places, so that no leaf covers a
    // neighbour's bloom. The frame comes between the passes and lies over the leaves but under the
    // blooms.
    for (const Point at : places) {
        const double first = scene.dice.Within(180);
        for (int i = 0; i < 4; ++i)
            Leaf(scene, Polar(at, radius * 0.55, first + 90 * i), first + 90 * i, radius * 1.15, scene.Foliage());
    }
    if (hasSubject) {
        scene.Shape(Scalloped(kCentre, 320, 24, 20), scene.Accent(0).Lighter(0.55));
        scene.Disc(kCentre, 275, {scene.palette.light, scene.palette.skyLow.Lighter(0.4)});
    }
    for (const Point at : places) {
        // Chosen in its own statement because C++ leaves the order of arguments open, and the
        // order of the rolls must be fixed.
        const Colour colour = scene.AnyAccent();
        Bloom(scene, at, radius * scene.dice.Between(0.78, 1), colour);
    }
    scene.Medallion(275);
}

} // namespace ContentTool::Compose
