/*
 * Paints hills, fields, mountains, water and pebbles onto a scene, from back to front. Land and
 * water shapes run from their crest to below the picture's edge, and each later shape covers the
 * lower part of those before it, so only a strip of each stays visible. Positions and variations
 * come from the scene's dice, so the order of the throws is part of the result.
 */
#include "compose/scenery/Land.h"

namespace ContentTool::Compose {
namespace {

void Peak(Scene& scene, Point foot, double height, Colour colour)
{
    // The facets below are laid out for a peak 100 high with its foot at 0. They run on to 40
    // below the foot.
    const auto placed = scene.Placed(foot, 0, height / 100);
    const Colour snow = scene.palette.light;
    const double lean = scene.dice.Within(6);
    scene.Shape({{0, -100}, {30, -66}, {52, -50}, {130, 40}, {-130, 40}, {-48, -44}, {-28, -68}}, colour);
    // The shaded side overlaps the full silhouette, the finer facets go over both, and the snow
    // comes last to cover the top.
    scene.Shape({{0, -100}, {30, -66}, {52, -50}, {130, 40}, {6, 40}, {18 + lean, -28}, {-2, -56}}, colour.Darker(0.2));
    if (scene.detail > 2) {
        scene.Shape({{-48, -44}, {-34 + lean, -18}, {-56, 40}, {-130, 40}}, colour.Lighter(0.18));
        scene.Shape({{52, -50}, {48 + lean, -14}, {76, 40}, {130, 40}}, colour.Darker(0.32));
    }
    scene.Shape({{0, -100}, {-2, -56}, {-12, -67}, {-21, -58}, {-28, -68}}, snow);
    scene.Shape({{0, -100}, {30, -66}, {21, -57}, {11, -68}, {-2, -56}}, snow.Mixed(colour, 0.35));
}

} // namespace

void Hill(Scene& scene, const Wave& crest, Colour colour)
{
    scene.Shape(crest.Below(), {colour.Lighter(0.12), colour.Darker(0.12)});
}

void Fields(Scene& scene, const Wave& crest, Colour colour, int count)
{
    const Colour crops[] = {colour, colour.Mixed(scene.palette.sun, 0.5), colour.Darker(0.14), colour.Lighter(0.25),
        colour.Mixed(scene.AnyAccent(), 0.3)};
    const double vanishing = scene.dice.Between(100, 900);
    // Pushes a field's edge away from the vanishing x, 600 below the crest line. With vanishing at
    // 500, an edge at 600 ends at 860, so a field 100 wide at the top ends 360 wide.
    const auto widened = [&](double x) { return Point{vanishing + (x - vanishing) * 3.6, crest.y + 600}; };
    // Shows wherever the fields do not reach: beside the picture's edges and more than 600 below
    // the crest line.
    scene.Shape(crest.Below(), colour);
    int crop = 0;
    for (int i = 0; i < count; ++i) {
        const double left = kSide * i / count;
        const double right = kSide * (i + 1) / count;
        Outline field = crest.Between(left, right);
        field.push_back(widened(right));
        field.push_back(widened(left));
        // A step of 1 to 3 is never a multiple of 5, so neighbouring fields take different
        // entries.
        crop += 1 + scene.dice.Below(3);
        scene.Shape(field, crops[crop % 5]);
    }
}

void Mountains(Scene& scene, double foot, double height, Colour colour, int count)
{
    // The odd peaks go first, lighter and at full height, then the even ones in front at 0.76 of
    // it. Of five peaks, 1 and 3 stand behind 0, 2 and 4.
    for (const int layer : {1, 0}) {
        for (int i = layer; i < count; i += 2) {
            const Point at{kSide * (i + 0.5) / count + scene.dice.Within(40), foot};
            Peak(scene, at, height * scene.dice.Between(0.85, 1.05) * (layer ? 1 : 0.76), colour.Lighter(0.2 * layer));
        }
    }
}

void Swell(Scene& scene, double top, double bottom, int rows)
{
    const double step = (bottom - top) / rows;
    for (int i = 0; i < rows; ++i) {
        const Colour water = scene.palette.water.Lighter(0.4).Mixed(scene.palette.water.Darker(0.22), (i + 0.5) / rows);
        Wave crest = scene.Rolling(top + step * i, 4 + step * 0.13, 170 + 22.0 * i);
        // Every second row is painted twice from the same wave, first pale and then 15 lower,
        // which leaves an even rim of foam.
        if (scene.detail > 1 && i % 2 == 1) {
            scene.Shape(crest.Below(), water.Lighter(0.65));
            crest.y += 15;
        }
        scene.Shape(crest.Below(), water);
    }
}

void Pebbles(Scene& scene, int count, double top, double bottom, Colour colour)
{
    // Pebbles reach less than 27 to each side, so a gap of 56 keeps them apart.
    for (const Point at : scene.Scatter(count, top, bottom, 56)) {
        const double size = scene.dice.Between(15, 27);
        scene.Oval(at, size, size * 0.6, colour.Mixed(scene.AnyAccent(), 0.3));
    }
}

} // namespace ContentTool::Compose
