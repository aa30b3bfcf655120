#include "bake/PastTheLines.h"

#include "bake/Lab.h"
#include "bake/RegionMap.h"

#include <array>
#include <utility>

namespace ContentTool::Baking {

namespace {

/// How the line art holds a pixel's distance to the nearest line; assets/README.md gives the encoding.
constexpr float kFieldReach = 5.5f;
constexpr float kFieldSpan = 8;
/// The game draws the lines thinnest at its closest zoom: nine tenths of their width of 3 pixels.
constexpr float kBareFrom = 1.35f;
/// What a region shows this far from its lines is its own.
constexpr float kAwayFrom = 4;
/// The difference between a shape and its shading.
constexpr float kUnlikeFrom = 30;

constexpr std::array<std::pair<int, int>, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// The region whose triangles hold each pixel's centre, the last drawn where several do, in rows from the top.
Grid<int> RegionIds(const Level& level)
{
    Grid<int> ids(level.width, level.height, kOutside);
    for (int id = 0; id < std::ssize(level.regions); ++id) {
        for (const Triangle& triangle : level.regions[id].Triangles()) {
            const auto [low, high] = HeightsOf(triangle);
            const int last = std::min(static_cast<int>(std::ceil(high)), level.height - 1);
            for (int y = std::max(static_cast<int>(low), 0); y <= last; ++y) {
                const float middle = static_cast<float>(y) + 0.5f;
                const auto span = SpanBetween(triangle, middle, middle);
                if (!span) continue;
                const int right = std::min(static_cast<int>(std::ceil(span->second - 0.5f)), level.width);
                for (int x = std::max(static_cast<int>(std::ceil(span->first - 0.5f)), 0); x < right; ++x)
                    ids.At(x, level.height - 1 - y) = id;
            }
        }
    }
    return ids;
}

Grid<float> LineDistances(const Image& lineArt)
{
    Grid<float> distances(lineArt.width, lineArt.height);
    std::ranges::transform(lineArt.values, distances.values.begin(),
        [](Pixel pixel) { return kFieldReach - kFieldSpan * static_cast<float>(pixel.a) / 255; });
    return distances;
}

/// For each pixel, the nearest of its region's pixels that lie away from the lines, by steps within the region.
Grid<int> NearestOwnPixels(const Grid<int>& ids, const Grid<float>& distances)
{
    Grid<int> nearest(ids.width, ids.height, -1);
    std::vector<int> layer;
    for (int index = 0; index < std::ssize(ids.values); ++index) {
        if (distances.values[index] < kAwayFrom) continue;
        nearest.values[index] = index;
        layer.push_back(index);
    }
    while (!layer.empty()) {
        for (const int index : std::exchange(layer, {})) {
            const int x = index % ids.width;
            const int y = index / ids.width;
            for (const auto& [dx, dy] : kSides) {
                if (!ids.Contains(x + dx, y + dy)) continue;
                const int next = index + dy * ids.width + dx;
                if (nearest.values[next] >= 0 || ids.values[next] != ids.values[index]) continue;
                nearest.values[next] = nearest.values[index];
                layer.push_back(next);
            }
        }
    }
    return nearest;
}

enum StrayKind : uint8_t { kNotStray, kUnlike, kUnlined, kSeen };

/// The pixels outside the lines that show what their region would not.
Grid<uint8_t> StrayPixels(const Grid<int>& ids, const Grid<float>& distances, const Image& art)
{
    const Grid<int> nearest = NearestOwnPixels(ids, distances);
    Grid<uint8_t> strays(ids.width, ids.height);
    for (int y = 0; y < ids.height; ++y) {
        for (int x = 0; x < ids.width; ++x) {
            if (distances.At(x, y) < kBareFrom) continue;
            const int own = nearest.At(x, y);
            if (own >= 0 && Distance(ToLab(art.At(x, y)), ToLab(art.values[own])) > kUnlikeFrom)
                strays.At(x, y) = kUnlike;
            for (const auto& [dx, dy] : kSides) {
                if (ids.Contains(x + dx, y + dy) && distances.At(x + dx, y + dy) >= kBareFrom &&
                    ids.At(x + dx, y + dy) != ids.At(x, y))
                    strays.At(x, y) = kUnlined;
            }
        }
    }
    return strays;
}

} // namespace

std::vector<Stray> FindStrays(const Level& level, const Image& lineArt, const Image& art)
{
    const Grid<int> ids = RegionIds(level);
    const Grid<float> distances = LineDistances(lineArt);
    Grid<uint8_t> strays = StrayPixels(ids, distances, art);

    std::vector<Stray> found;
    for (int start = 0; start < std::ssize(strays.values); ++start) {
        if (strays.values[start] == kNotStray || strays.values[start] == kSeen) continue;
        Point sum;
        int pixels = 0;
        // Two regions meeting with no line between them are always astray.
        bool besideLine = strays.values[start] == kUnlined;
        strays.values[start] = kSeen;
        for (std::vector<int> patch{start}; !patch.empty();) {
            const int index = patch.back();
            patch.pop_back();
            const int x = index % ids.width;
            const int y = index / ids.width;
            sum = sum + Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            ++pixels;
            for (const auto& [dx, dy] : kSides) {
                if (!ids.Contains(x + dx, y + dy)) continue;
                const int next = index + dy * ids.width + dx;
                besideLine = besideLine || distances.values[next] < kBareFrom;
                const uint8_t kind = strays.values[next];
                if (kind == kNotStray || kind == kSeen || ids.values[next] != ids.values[index]) continue;
                besideLine = besideLine || kind == kUnlined;
                strays.values[next] = kSeen;
                patch.push_back(next);
            }
        }
        if (besideLine) found.push_back({ids.values[start], sum * (1 / static_cast<float>(pixels)), pixels});
    }
    return found;
}

} // namespace ContentTool::Baking
