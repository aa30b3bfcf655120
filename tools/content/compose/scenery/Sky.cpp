/*
 * Paints skies from back to front: later shapes cover earlier ones, so the background comes first
 * and the clouds last. DaySky lets the scene's dice choose between rays, halos and bands, then
 * adds a sun or a rainbow. The dice also settle places and shapes, so an extra roll or a changed
 * order alters the later choices in the same picture.
 */
#include "compose/scenery/Sky.h"

namespace ContentTool::Compose {
namespace {

// Draws the largest ring first, or it would hide the rest. With 5 rings the radii run 860, 708,
// 556, 404, 252 while the sky's lowness climbs from 0.2 to 1, so the lowest colour lies round the
// centre.
void Halo(Scene& scene, Point centre, int rings)
{
    scene.Background(scene.Sky(0).Darker(0.06));
    const bool frilled = scene.dice.Heads();
    for (int i = rings; i > 0; --i) {
        const double radius = 100 + 760.0 * i / rings;
        const Colour colour = scene.Sky(1 - (i - 1.0) / rings);
        const int scallops = static_cast<int>(radius / 19);
        if (frilled)
            scene.Shape(Scalloped(centre, radius, 22, scallops), colour);
        else
            scene.Disc(centre, radius, colour);
    }
}

void Rainbow(Scene& scene, Point centre)
{
    for (int i = 0; i < 5; ++i) {
        // Each band is 35 wide but starts 34 further in, so neighbours overlap by 1 and show no
        // gap: 455 to 490, then 421 to 456.
        const double outer = 490 - 34 * i;
        scene.Shape(Sector(centre, outer - 35, outer, -120, 120), scene.palette.accents[i].Lighter(0.25));
    }
}

} // namespace

void DaySky(Scene& scene, double horizon)
{
    const double side = scene.sunSide;
    const Point sun{kCentre.x + side * 285, horizon * scene.dice.Between(0.52, 0.66)};
    const int kind = scene.dice.Below(7);
    // Doubling keeps the number of rays even. Rays tints every other wedge, so an odd number would
    // put two tinted ones side by side.
    if (kind < 2)
        Rays(scene, sun, scene.Sky(1), scene.Sky(0.1), 2 * scene.Count(9, 16), scene.Count(1, 4));
    else if (kind < 4)
        Halo(scene, sun, scene.Count(5, 11));
    else
        Bands(scene, scene.Sky(0), scene.Sky(1), horizon, scene.Count(4, 9));

    if (kind == 6)
        Rainbow(scene, {kCentre.x, horizon + 50});
    else
        Sun(scene, sun, 92);
    // With flyers this side stays free, as the first of them keeps away from the sun.
    if (scene.recipe.flyers.empty()) Cloud(scene, {kCentre.x - side * 320, 165}, 260);
    Cloud(scene, {kCentre.x + side * scene.dice.Between(0, 90), 120}, 200);
    if (scene.detail > 1) Cloud(scene, {kCentre.x - side * 385, horizon * 0.4 + 170}, 190);
}

void Bands(Scene& scene, Colour high, Colour low, double bottom, int count)
{
    scene.Background(high);
    const double step = bottom / count;
    // The background is the first band, so `count` - 1 waves follow. A count of 4 mixes in 1/3,
    // 2/3 and then all of `low`; a count of 1 skips the loop, and with it a division by zero.
    for (int i = 1; i < count; ++i)
        scene.Shape(scene.Rolling(step * i, step * 0.24, 560).Below(), high.Mixed(low, i / (count - 1.0)));
}

void Rays(Scene& scene, Point centre, Colour inner, Colour outer, int rays, int rings)
{
    scene.Background(outer);
    for (int ring = rings; ring > 0; --ring) {
        const double radius = ring == rings ? 1.3 * kSide : 100 + 620.0 * ring / rings;
        const Colour colour = inner.Mixed(outer, (ring - 0.3) / rings);
        scene.Disc(centre, radius, colour);
        for (int i = 0; i < rays; i += 2)
            scene.Shape(Sector(centre, 0, radius, 360.0 * i / rays, 360.0 * (i + 1) / rays),
                colour.Mixed(inner, 0.4).Lighter(0.12));
    }
}

void Sun(Scene& scene, Point centre, double radius)
{
    const Colour sun = scene.palette.sun;
    if (scene.detail > 2) scene.Shape(Star(centre, radius * 1.55, radius * 1.15, 14), sun.Lighter(0.3));
    scene.Disc(centre, radius * 1.2, sun.Lighter(0.6));
    scene.Disc(centre, radius, {sun.Lighter(0.15), sun.Mixed({0xff9a4d}, 0.25)});
}

void Cloud(Scene& scene, Point base, double width)
{
    const auto placed = scene.Placed(base, 0, width / 200, scene.dice.Heads());
    // Both outlines are in the units of a cloud 200 wide, so a width of 260 scales them by 1.3.
    scene.Path("M-76 0a24 24 0 0 1 2-48a30 30 0 0 1 40-16a42 42 0 0 1 78 8a30 30 0 0 1 34 16a20 20 0 0 1 0 40Z",
        scene.palette.light.Lighter(0.7));
    scene.Path(
        "M-50 0a22 22 0 0 1 34-18a28 28 0 0 1 50 2a18 18 0 0 1 26 16Z", scene.palette.light.Mixed(scene.Sky(0.2), 0.3));
}

void Stars(Scene& scene, int count, double bottom, double clearing)
{
    int index = 0;
    for (const Point at : scene.Scatter(count, 30, bottom, 72, clearing)) {
        const double size = scene.dice.Between(20, 34);
        switch (index++ % 3) {
        case 0: scene.Shape(Star(at, size, size * 0.5, 5, scene.dice.Within(30)), scene.palette.sun); break;
        case 1: scene.Shape(Star(at, size, size * 0.38, 4), scene.palette.light); break;
        default: scene.Disc(at, size * 0.36, scene.AnyAccent().Lighter(0.4));
        }
    }
}

} // namespace ContentTool::Compose
