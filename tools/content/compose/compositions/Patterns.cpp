/*
 * Fills the picture with a repeated motif, then lays a central panel over it for the subject.
 * Patch and Roundel draw one motif from a number, and Quilt and Circles choose those numbers so
 * that neighbours vary in a regular way. Quilt and Circles stop at the bare pattern if the recipe
 * has no subject. Hearts builds its panel from ever smaller hearts, with a lace edge that the
 * largest heart must partly cover.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Plants.h"

#include <algorithm>

namespace ContentTool::Compose {
namespace {

/// One patch of a quilt, 100 across about the origin.
void Patch(Scene& scene, int design, int colour)
{
    const Colour ground = scene.Accent(colour);
    const Colour figure = scene.Accent(colour + 2);
    const Colour light = scene.palette.light;
    // Odd designs get a strong ground and even ones a pale ground. The extra 0.3 overlaps the next
    // patch to hide the seam.
    scene.Box(-50, -50, 100.3, 100.3, design % 2 ? ground.Darker(0.12) : ground.Lighter(0.65));
    // The design is drawn for one quarter and turned three more times. Each placement ends with
    // its pass, so the turns do not add up.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto turned = scene.Placed({}, 90 * quarter);
        switch (design) {
        case 0:
            scene.Shape({{0, 0}, {0, -25}, {25, -50}, {25, -25}}, figure);
            scene.Shape({{0, 0}, {25, -25}, {50, -25}, {25, 0}}, ground.Darker(0.2));
            break;
        case 1: {
            scene.Disc({0, -37}, 7, figure.Lighter(0.3));
            // Turns only the petals that follow. They lie along the diagonal, where 66 still fits
            // within the 70.7 to the corner.
            const auto diagonal = scene.Placed({}, 45);
            scene.Path(Petal(PetalKind::Pointed, 30, 66), light);
            scene.Path(Petal(PetalKind::Pointed, 14, 46), figure);
            break;
        }
        case 2:
            // Centred on the patch's corner, so the quarter circle opens into the patch. The
            // smaller light one leaves an arc 18 wide.
            scene.Shape(Sector({-50, 50}, 0, 44, 0, 90), figure);
            scene.Shape(Sector({-50, 50}, 0, 26, 0, 90), light);
            break;
        case 3: scene.Shape({{0, 0}, {0, -46}, {46, 0}}, quarter % 2 ? light : figure.Lighter(0.2)); break;
        case 4: scene.Path(Petal(PetalKind::Round, 40, 45), ground.Darker(0.12 * (quarter % 2))); break;
        // Takes design 5, the last that Quilt can ask for.
        default: scene.Shape({{0, 0}, {-50, -50}, {0, -50}}, quarter % 2 ? light : figure.Lighter(0.2));
        }
    }
    // Covers the point where the quarters meet. Design 0 goes without, since its pieces form a
    // star there.
    if (design != 0) scene.Disc({}, 11, scene.palette.sun);
}

void Roundel(Scene& scene, Point at, double radius, int index)
{
    const int rings = scene.Count(3, 5);
    for (int i = 0; i < rings; ++i) {
        // Largest first, as each ring covers the middle of the last. Radius 120 with four rings
        // gives 120, 90, 60 and 30.
        const double size = radius * (rings - i) / rings;
        const Colour colour = i % 2 ? scene.Accent(index + i).Lighter(0.55) : scene.Accent(index + i);
        // Only the second ring changes shape, by index: scalloped, pointed or plain.
        if (i == 1 && index % 3 == 0)
            scene.Shape(Scalloped(at, size * 1.08, size * 0.2, 12), colour);
        else if (i == 1 && index % 3 == 1)
            scene.Shape(Star(at, size * 1.15, size * 0.84, 12), colour);
        else
            scene.Disc(at, size, colour.Darker(0.04 * (index % 4)));
    }
}

} // namespace

void Quilt(Scene& scene)
{
    const int patches = scene.Count(4, 8);
    const double size = kSide / patches;
    const int first = scene.dice.Below(6);
    // The stride is 1, 3 or 5. Being odd, it switches between pale and strong grounds with each
    // step inwards; 3 alternates just two designs, while 1 and 5 run through the six in opposite
    // directions.
    const int stride = 1 + 2 * scene.dice.Below(3);
    for (int row = 0; row < patches; ++row) {
        for (int column = 0; column < patches; ++column) {
            // Counted from the nearest edges, so that the quilt is symmetrical.
            const int across = std::min(column, patches - 1 - column);
            const int down = std::min(row, patches - 1 - row);
            // Scales the patch, which is drawn 100 across, to its cell.
            const auto placed = scene.Placed(Point{column + 0.5, row + 0.5} * size, 0, size / 100);
            Patch(scene, (first + stride * (across + down)) % 6, across * down + across + down);
        }
    }
    if (scene.recipe.subject.empty()) return;
    scene.Shape(Scalloped(kCentre, 325, 22, 24), scene.palette.dark);
    scene.Disc(kCentre, 285, scene.palette.light);
    scene.Medallion(285);
}

void Circles(Scene& scene)
{
    const double radius = 175 - 17 * scene.detail;
    scene.Background(scene.palette.dark);
    int index = 0;
    if (scene.dice.Heads()) {
        // Rows are 0.8 of a radius apart, so each overlaps the row above like scales. Starting at
        // -1 covers the top edge and makes the index passed on start from 0.
        for (int row = -1; row * radius * 0.8 < kSide + radius; ++row)
            for (double x = row % 2 ? 0 : -radius; x < kSide + radius; x += 2 * radius)
                Roundel(scene, {x, row * radius * 0.8}, radius, row + 1 + 3 * (++index % 2));
    } else {
        for (const Point at : scene.Scatter(90, 10, 990, radius * 1.15))
            Roundel(scene, at, radius * scene.dice.Between(0.65, 1), ++index);
    }
    if (scene.recipe.subject.empty()) return;
    scene.Disc(kCentre, 325, scene.palette.dark);
    scene.Disc(kCentre, 305, {scene.palette.light, scene.palette.sun.Lighter(0.55)});
    scene.Medallion(305);
}

void Hearts(Scene& scene)
{
    const Point centre{500, 490};
    const int rays = 4 * scene.Count(4, 9);
    // Colours repeat every four rays, which is why their number is a multiple of four. Each ray
    // reaches a tenth into the next to close the seam.
    for (int i = 0; i < rays; ++i)
        scene.Shape(Sector(centre, 0, 800, 360.0 * i / rays, 360.0 * (i + 1.1) / rays),
            scene.Accent(i % 4 / 2).Lighter(i % 2 ? 0.75 : 0.45));
    for (const Point at : scene.Scatter(scene.Count(8, 34), 45, 955, 95, 440)) {
        const auto placed = scene.Placed(at, scene.dice.Within(25));
        const Colour colour = scene.AnyAccent();
        scene.Shape(Heart({}, 84), colour);
        scene.Shape(Heart({}, 42), colour.Lighter(0.6));
    }
    const Outline hem = Heart(centre, 850);
    Point last;
    int index = 0;
    for (const Point at : hem) {
        // Skips outline points until the next is at least 56 away. Where the points are dense,
        // discs of radius 38 then overlap into an unbroken edge.
        if ((at - last).Length() < 56) continue;
        last = at;
        scene.Disc(at, 38, scene.palette.light.Mixed(scene.Accent(2), 0.15 * (++index % 2)));
    }
    // Drawn after the discs to hide their inner halves, which leaves a scalloped border.
    scene.Shape(hem, scene.Accent(2).Darker(0.15));
    scene.Shape(Heart(centre, 780), scene.Accent(3));
    scene.Shape(Heart(centre, 710), {scene.palette.light, scene.Accent(2).Lighter(0.7)});
    // The test for props is part of the loop condition, so an empty list draws nothing.
    for (size_t i = 0; !scene.recipe.props.empty() && i < 2; ++i)
        scene.Motif(scene.Prop(static_cast<int>(i)), {i ? 860.0 : 140.0, 850}, 220, 0, i == 0);
    scene.Subject({500, 515}, 420);
}

} // namespace ContentTool::Compose
