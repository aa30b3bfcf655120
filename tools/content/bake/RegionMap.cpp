/*
 * Measures each region of a labelled picture: its area, mean colour, radius and deepest pixel. A
 * distance transform over the labels comes first, then a pass that sums up the regions, and last a
 * pass that needs those sums to choose among equally deep pixels. Labels index the results, so
 * they must lie from 0 to below `map.count`, and the image must be as large as the label grid.
 */
#include "bake/RegionMap.h"

#include <limits>

namespace ContentTool::Baking {

namespace {

/// Distances are counted in thirds of a pixel, which makes a diagonal step very nearly a whole number too.
constexpr int kStraightStep = 3;
constexpr int kDiagonalStep = 4;

using DepthMap = Grid<uint16_t>;

/// Carries distances down and to the right (`direction` 1), or up and to the left (-1).
void Sweep(DepthMap& depths, int direction)
{
    // The outermost pixels are read but not written, so the neighbours on each side and behind
    // exist for every pixel visited.
    for (int row = 1; row < depths.height - 1; ++row) {
        const int y = direction > 0 ? row : depths.height - 1 - row;
        uint16_t* line = &depths.At(0, y);
        const uint16_t* behind = &depths.At(0, y - direction);
        int x = direction > 0 ? 1 : depths.width - 2;
        int depth = 0;
        for (int left = depths.width - 2; left > 0; --left, x += direction) {
            const int diagonal = std::min(behind[x - 1], behind[x + 1]) + kDiagonalStep;
            const int fromBehind = std::min<int>(std::min(diagonal, behind[x] + kStraightStep), line[x]);
            // The old `line[x]` is among the candidates, so a sweep can only lower a depth, and
            // the result fits 16 bits even where a sum, made in int, passes 65535.
            depth = std::min(fromBehind, depth + kStraightStep);
            line[x] = static_cast<uint16_t>(depth);
        }
    }
}

/// How far each pixel is from the nearest one on its region's rim.
DepthMap Depths(const Grid<int>& labels)
{
    DepthMap depths(labels.width, labels.height);
    for (int y = 1; y < labels.height - 1; ++y) {
        const int* above = &labels.At(0, y - 1);
        const int* line = &labels.At(0, y);
        const int* below = &labels.At(0, y + 1);
        uint16_t* depth = &depths.At(0, y);
        for (int x = 1; x < labels.width - 1; ++x) {
            const int own = line[x];
            // Any other label among the four straight neighbours makes a rim pixel. Rims part the
            // regions, so no distance carries over from one to the next.
            if (line[x - 1] == own && line[x + 1] == own && above[x] == own && below[x] == own)
                depth[x] = std::numeric_limits<uint16_t>::max();
        }
    }
    Sweep(depths, 1);
    // Brings in the rims to the right and below, which the first sweep could not know. One region
    // filling 5 by 5 pixels ends with 0 around the edge, 3 inside it and 6 at the centre.
    Sweep(depths, -1);
    return depths;
}

struct Tally {
    int64_t area = 0;
    int64_t r = 0;
    int64_t g = 0;
    int64_t b = 0;
    int64_t x = 0;
    int64_t y = 0;
    int depth = 0;

    // Half the area rounds to the nearest: a sum of 5 over 2 pixels gives 3. The area must not be
    // 0, so every region needs a pixel.
    uint8_t Mean(int64_t sum) const { return static_cast<uint8_t>((sum + area / 2) / area); }
    Point Middle() const
    {
        return Point{static_cast<float>(x), static_cast<float>(y)} * (1 / static_cast<float>(area));
    }
};

std::vector<Tally> TallyRegions(const RegionMap& map, const Image& image, const DepthMap& depths)
{
    std::vector<Tally> tallies(map.count);
    for (int y = 0; y < image.height; ++y) {
        const int* labels = &map.labels.At(0, y);
        const Pixel* pixels = &image.At(0, y);
        const uint16_t* depth = &depths.At(0, y);
        for (int x = 0; x < image.width;) {
            // A whole run is added up in a local copy, which stays in registers.
            const int region = labels[x];
            Tally tally = tallies[region];
            for (; x < image.width && labels[x] == region; ++x) {
                tally = {tally.area + 1, tally.r + pixels[x].r, tally.g + pixels[x].g, tally.b + pixels[x].b,
                    tally.x + x, tally.y + y, std::max<int>(tally.depth, depth[x])};
            }
            tallies[region] = tally;
        }
    }
    return tallies;
}

} // namespace

std::vector<RegionFacts> MeasureRegions(const RegionMap& map, const Image& image)
{
    const DepthMap depths = Depths(map.labels);
    const std::vector<Tally> tallies = TallyRegions(map, image, depths);

    std::vector<RegionFacts> regions;
    regions.reserve(tallies.size());
    for (const Tally& tally : tallies) {
        // The 1 counts the rim pixel itself: a depth of 6 gives a radius of 3, and a region that
        // is all rim gets 1.
        regions.push_back({.area = static_cast<int>(tally.area),
            .meanColour = {tally.Mean(tally.r), tally.Mean(tally.g), tally.Mean(tally.b), 255},
            .radius = static_cast<float>(tally.depth) / kStraightStep + 1});
    }

    std::vector<float> offCentre(map.count, std::numeric_limits<float>::max());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int region = map.labels.At(x, y);
            // Depth decides first, since the middle of a bent region may lie outside it; nearness
            // to the middle only settles ties, as along the ridge of an even strip.
            if (depths.At(x, y) < tallies[region].depth) continue;
            const Point pixel{static_cast<float>(x), static_cast<float>(y)};
            const float distance = Length(pixel - tallies[region].Middle());
            if (distance >= offCentre[region]) continue;
            offCentre[region] = distance;
            regions[region].deepest = pixel;
        }
    }
    return regions;
}

} // namespace ContentTool::Baking
