/*
 * Splits the picture into small flat pieces: irregular cells, leaded panes or rings of tiles.
 * Tiles supplies the cells for the paving, the glass and the facets, which differ in how they turn
 * a cell's place and shade into a colour. The window pictures send their pieces through
 * LeadedPane, so that fill and lead stay together, and paint later parts over the ends of earlier
 * ones. Where there is a subject or medallion, it comes last.
 */
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Plants.h"

#include <algorithm>

namespace ContentTool::Compose {
namespace {

// A cell of the irregular tiling with the number its users vary the colour by.
struct Tile {
    Outline outline;
    /// From 0 to 6, and different for tiles that touch: their colours must differ, or they bake into one region.
    int shade;
};

// Scatters sites on a staggered grid, shifts each a little and takes the Voronoi cells around
// them. A smaller `size` gives more tiles.
std::vector<Tile> Tiles(Scene& scene, double size)
{
    std::vector<Point> sites;
    std::vector<int> shades;
    // Rows are 0.87 of a size apart, close to half the square root of 3, so a site is about
    // equally far from its six neighbours. The grid runs past the far edges to keep the cells
    // there from stretching.
    for (int row = 0; row * size * 0.87 < kSide + size / 2; ++row) {
        for (int column = 0; column * size < kSide + size / 2; ++column) {
            sites.push_back({(column + 0.5 * (row % 2) + scene.dice.Within(0.27)) * size,
                (row + scene.dice.Within(0.27)) * size * 0.87});
            // On the staggered grid, a step to the right adds 1, down and left adds 2, and down
            // and right adds 3. None of these is a multiple of 7, so adjoining sites get different
            // numbers.
            shades.push_back((column + (row + 1) / 2 + 2 * row) % 7);
        }
    }
    std::vector<Tile> tiles;
    for (Outline& cell : Voronoi(sites))
        if (!cell.empty()) tiles.push_back({std::move(cell), shades[tiles.size()]});
    return tiles;
}

/// The accents as one smooth wheel, which goes round once as `position` goes from 0 to 5.
Colour Spectrum(const Scene& scene, double position)
{
    // Position 2.25 gives accent 2 with a quarter of accent 3 mixed in. The position must not be
    // negative, as the cast rounds towards zero.
    const int whole = static_cast<int>(position);
    return scene.Accent(whole).Mixed(scene.Accent(whole + 1), position - whole);
}

// Neighbouring panes each draw the edge they share, so the two strokes fall together and look like
// one strip of lead.
void LeadedPane(Scene& scene, const Outline& pane, Colour colour)
{
    scene.Shape(pane, {colour.Lighter(0.25), colour});
    scene.Line(PathOf(pane), 11, scene.palette.dark.Darker(0.4));
}

void RoseWindow(Scene& scene)
{
    // A multiple of four, from 12 to 28, lets the alternating colours close up round the circle.
    const int panes = 4 * scene.Count(3, 7);
    const double span = 360.0 / panes;
    const PetalKind kind = scene.dice.Heads() ? PetalKind::Pointed : PetalKind::Round;
    for (int i = 0; i < panes; ++i)
        LeadedPane(scene, Sector(kCentre, 300, 470, span * i, span * (i + 1)), scene.Accent(2).Lighter(0.25 * (i % 2)));
    for (int i = 0; i < panes; ++i) {
        // Petals start at 230 and reach 445, over the outer panes. The ring and the disc drawn
        // next hide their lower parts.
        const auto placed = scene.Placed(Polar(kCentre, 230, span * i), span * i);
        const std::string petal = Petal(kind, 1900.0 / panes, 215);
        scene.Path(petal, {scene.Accent(3 + i % 2).Lighter(0.3), scene.Accent(3 + i % 2)});
        scene.Line(petal, 11, scene.palette.dark.Darker(0.4));
    }
    for (int i = 0; i < panes; ++i)
        LeadedPane(scene, Sector(kCentre, 305, 345, span * (i + 0.5), span * (i + 1.5)),
            scene.palette.sun.Mixed(scene.Accent(0), 0.5 * (i % 2)));
    // The lead on the ring's inner edge at 305 is 11 wide, so it ends at 299.5, just where this
    // disc begins.
    scene.Disc(kCentre, 299.5, scene.palette.light);
    for (int i = 0; i < panes; i += 2)
        scene.Shape(
            Sector(kCentre, 0, 299.5, span * i, span * (i + 1)), scene.palette.light.Mixed(scene.palette.sun, 0.45));
    scene.Medallion(299);
}

/// Where the arch springs from, the half widths of its opening and of its border, and the height of its sill.
constexpr Point kSpring{500, 455};
constexpr double kOpening = 345;
constexpr double kBorder = 425;
constexpr double kSill = 890;
constexpr int kCourses = 5;
// Comes to 87. The border's side blocks and the strips of water both use it, so their joints line
// up.
constexpr double kCourse = (kSill - kSpring.y) / kCourses;

void ArchBorder(Scene& scene, int stones)
{
    const auto block = [&](double left, double top, double width, double height, int index) {
        LeadedPane(scene, {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}},
            scene.Accent(2 + index % 2));
        LeadedPane(scene, Star({left + width / 2, top + height / 2}, 29, 29, 2), scene.palette.light);
    };
    const double span = 180.0 / stones;
    for (int i = 0; i < stones; ++i) {
        // Subtracting 90 makes the stones run from the left, over the top, to the right.
        LeadedPane(
            scene, Sector(kSpring, kOpening, kBorder, span * i - 90, span * (i + 1) - 90), scene.Accent(2 + i % 2));
        scene.Disc(Polar(kSpring, (kOpening + kBorder) / 2, span * (i + 0.5) - 90), 17, scene.palette.light);
    }
    for (int row = 0; row < kCourses; ++row) {
        // The left side starts on the other colour from the right. As the number of stones is
        // even, both sides then continue the alternation of the arch.
        block(kSpring.x - kBorder, kSpring.y + kCourse * row, kBorder - kOpening, kCourse, row + 1);
        block(kSpring.x + kOpening, kSpring.y + kCourse * row, kBorder - kOpening, kCourse, row);
    }
    // Ten blocks of 85 span the full 850 between the outer edges of the border.
    for (int i = 0; i < 10; ++i)
        block(kSpring.x - kBorder + kBorder * i / 5, kSill, kBorder / 5, 80, i);
}

void ArchWindow(Scene& scene)
{
    const int rays = 2 * scene.Count(4, 8);
    for (int i = 0; i < rays; ++i) {
        LeadedPane(scene, Sector(kSpring, 0, kOpening, 180.0 * i / rays - 90, 180.0 * (i + 1) / rays - 90),
            scene.palette.skyHigh.Lighter(0.35 + 0.3 * (i % 2)));
    }
    for (int row = 0; row < kCourses; ++row) {
        // The first crest is flat because it must meet the straight lower edge of the sky's rays.
        const Wave crest = scene.Rolling(kSpring.y + kCourse * row, row ? 20 : 0, 520);
        Outline strip = crest.Between(kSpring.x - kOpening, kSpring.x + kOpening);
        // Each strip goes down to the sill and the next covers all but its top. The crest runs
        // left to right, so the corners are added right first to keep the outline from crossing.
        strip.insert(strip.end(), {{kSpring.x + kOpening, kSill}, {kSpring.x - kOpening, kSill}});
        LeadedPane(scene, strip, scene.palette.skyLow.Mixed(scene.palette.water, 0.15 + 0.16 * row));
    }
    // Passing the number of rays gives the arch one stone per ray, with matching joints. It
    // follows the panes so that it overlaps their edges.
    ArchBorder(scene, rays);
    scene.Disc(kCentre, 275, scene.palette.dark.Darker(0.4));
    scene.Disc(kCentre, 264, {scene.palette.light, scene.palette.sun.Lighter(0.4)});
    scene.Subject({500, 515}, 560);
}

} // namespace

void CrazyPaving(Scene& scene, double size, Colour inner, Colour outer)
{
    scene.Background(outer);
    for (const Tile& tile : Tiles(scene, size)) {
        // Inner fades to outer with distance: a tile 320 from the centre is an even mix. The shade
        // then sets apart tiles whose mix is nearly equal.
        const Colour colour = inner.Mixed(outer, (Middle(tile.outline) - kCentre).Length() / 640);
        scene.Shape(tile.outline, colour.Mixed(scene.Accent(tile.shade), 0.13).Darker(0.012 * tile.shade));
    }
}

void Glass(Scene& scene)
{
    scene.Background(scene.palette.dark);
    for (const Tile& tile : Tiles(scene, 190 - 24 * scene.detail))
        LeadedPane(
            scene, tile.outline, scene.Accent(tile.shade % 2).Mixed(scene.palette.water, 0.1 * tile.shade).Darker(0.1));
    // A bust always gets the rose window and throws no dice. Other subjects get it two times in
    // five.
    if (scene.recipe.bust || scene.dice.Below(5) < 2)
        RoseWindow(scene);
    else
        ArchWindow(scene);
}

void Mosaic(Scene& scene)
{
    const double size = 112 - 14 * scene.detail;
    const double course = size * 0.8;
    scene.Background(scene.palette.light);
    int ring = static_cast<int>(730 / course);
    // Goes inwards, so each ring covers the small overlap of the ring outside it.
    for (; ring >= 0; --ring) {
        const double radius = course * ring;
        // Always even, so that two colours can alternate, and at least 4, since ring 0 would
        // otherwise round down too far.
        const int count = 2 * std::max(2, static_cast<int>(kPi * (radius + course / 2) / size));
        const double span = 360.0 / count;
        const Colour colour =
            radius < 310 ? scene.palette.light.Mixed(scene.palette.sun, 0.36 * (ring % 2)) : scene.Accent(ring);
        const Colour inlay = radius < 310 ? colour.Mixed(scene.palette.sun, 0.18) : colour.Darker(0.2);
        for (int i = 0; i < count; ++i)
            scene.Shape(
                Sector(kCentre, radius, radius + course + 1, span * i, span * (i + 1) + 0.1), i % 2 ? colour : inlay);
        // The radius and ring tests do not change within the loop, so a ring gets all its
        // triangles or none. Only odd rings from 310 outwards have them.
        for (int i = 0; radius >= 310 && ring % 2 == 1 && i < count; ++i)
            scene.Shape({Polar(kCentre, radius - 2, span * i), Polar(kCentre, radius + course, span * (i + 0.5)),
                            Polar(kCentre, radius - 2, span * (i + 1))},
                i % 2 ? scene.palette.light : scene.Accent(ring / 2 + 2));
    }
    scene.Subject(kCentre, 600);
}

void Facets(Scene& scene)
{
    const double slope = scene.dice.Between(0.15, 0.85);
    const auto tiles = Tiles(scene, 150 - 20 * scene.detail);
    scene.Background(scene.palette.light);
    for (const Tile& tile : tiles) {
        const Point at = Middle(tile.outline);
        // Blends x and y by the slope, so the colours sweep across at a random slant. A blend of
        // 660 gives position 3.
        const double position = 1 + std::lerp(at.x, at.y, slope) / 330;
        // Full glow of 0.8 holds to about 247 from the centre and fades to nothing at 551, which
        // keeps the area behind the subject pale.
        const double glow = std::clamp(1.45 - (at - kCentre).Length() / 380, 0.0, 0.8);
        scene.Shape(tile.outline,
            Spectrum(scene, position).Lighter(glow).Lighter(0.055 * tile.shade).Darker(0.05 * (tile.shade % 3)));
    }
    scene.Subject(kCentre, 790);
}

} // namespace ContentTool::Compose
