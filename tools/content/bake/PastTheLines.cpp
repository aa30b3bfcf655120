#include "bake/PastTheLines.h"

#include "bake/Lab.h"
#include "bake/RegionMap.h"

#include <algorithm>
#include <array>
#include <cmath>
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
constexpr float kStrayFrom = 30;

/// In pixels from a region's border. A line covers 1.5 of them on each side, and at least 1 at any zoom; a pixel
/// whose centre lies this near the border is under the line, though half of it may lie beyond.
constexpr float kUnderLine = 0.25f;
constexpr float kBesideLine = 2;
constexpr float kFurtherIn = 5;
/// A walk up the lines' field that ends this far short of `kFurtherIn` looks past nothing, and one nearer fades in.
constexpr float kShortOfIt = 2;
constexpr float kLongestStep = 2;
constexpr int kMostSteps = 16;
/// The art that a pixel shows instead is read this much further in, where the region goes on, clear of the blend at
/// the stroke's edge.
constexpr float kDeeper = 1.5f;

/// In CIE L*a*b*. Art this close to the art further in is shading, and stays; from `kUnlikeFrom` it gives way wholly.
constexpr float kLikeUpTo = 20;
constexpr float kUnlikeFrom = 30;
/// The art further in is a detail of the region, as a highlight or a seed, where it is farther than the pixel's own
/// art from the art at the region's number. From this much farther, the pixel keeps its own art: a detail beside a line
/// does not grow to it.
constexpr float kDetailFrom = 10;
/// Where the stroke under the line is read, this far on each side of the border.
constexpr float kUnderLineSide = 0.75f;
/// How much farther a blend may lie from the stroke and the region, in all, than they lie from each other.
constexpr float kBlendSlack = 8;
/// The steps in which the way in is searched for the stroke's far edge.
constexpr float kMarch = 0.5f;
/// A pixel looks past a stroke wholly from this share on, and otherwise not at all.
constexpr float kWhole = 0.5f;
/// A band of a stroke starts within this distance of the border, where the line's edge lies.
constexpr float kLineEdge = 1.5f;
/// A band along a line is at least this long, and this many times as long as it is deep.
constexpr float kShortestBand = 16;
constexpr float kStretch = 4;
/// A pixel gives way with at least this many of its neighbours, in as many rounds.
constexpr int kGivingNeighbours = 3;
constexpr int kFillingPasses = 2;
/// How near a pixel regions meet at a junction.
constexpr int kJunctionReach = 3;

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

/// Between the centres of the pixels, as the graphics card samples: at x + 0.5, y + 0.5 of the picture.
template <typename Value, typename Read>
auto Sampled(const Grid<Value>& grid, float x, float y, Read read)
{
    const float fx = std::clamp(x, 0.0f, static_cast<float>(grid.width - 1));
    const float fy = std::clamp(y, 0.0f, static_cast<float>(grid.height - 1));
    const int left = static_cast<int>(fx);
    const int top = static_cast<int>(fy);
    const int right = std::min(left + 1, grid.width - 1);
    const int bottom = std::min(top + 1, grid.height - 1);
    const float across = fx - static_cast<float>(left);
    const float down = fy - static_cast<float>(top);
    const auto row = [&](int y) { return read(grid.At(left, y)) * (1 - across) + read(grid.At(right, y)) * across; };
    return row(top) * (1 - down) + row(bottom) * down;
}

float DistanceAt(const Grid<float>& distances, Point at)
{
    return Sampled(distances, at.x, at.y, [](float distance) { return distance; });
}

Pixel ArtAt(const Image& art, Point at)
{
    const auto channels = [](Pixel pixel) {
        return std::array<float, 3>{
            static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
    };
    struct Mixed {
        std::array<float, 3> value;
        Mixed operator*(float weight) const { return {{value[0] * weight, value[1] * weight, value[2] * weight}}; }
        Mixed operator+(const Mixed& other) const
        {
            return {{value[0] + other.value[0], value[1] + other.value[1], value[2] + other.value[2]}};
        }
    };
    const Mixed mixed = Sampled(art, at.x, at.y, [&](Pixel pixel) { return Mixed{channels(pixel)}; });
    const auto channel = [&](int index) { return static_cast<uint8_t>(std::lround(mixed.value[index])); };
    return {channel(0), channel(1), channel(2), 255};
}

struct FromBorder {
    /// None on a ridge between two borders.
    Point way;
    float distance = 0;
};

FromBorder FromBorderAt(const Grid<float>& distances, Point at)
{
    const Point slope{DistanceAt(distances, at + Point{1, 0}) - DistanceAt(distances, at - Point{1, 0}),
        DistanceAt(distances, at + Point{0, 1}) - DistanceAt(distances, at - Point{0, 1})};
    const float length = std::hypot(slope.x, slope.y);
    return {length < 8e-3f ? Point{} : slope * (1 / length), DistanceAt(distances, at)};
}

float SmoothStep(float from, float to, float value)
{
    const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

/// Where each region's number stands, in the images' pixels from the top left, within the picture.
std::vector<Point> NumberPoints(const Level& level)
{
    std::vector<Point> numbers;
    for (const LevelRegion& region : level.regions) {
        numbers.push_back({static_cast<float>(std::clamp(region.numberX, 0, level.width - 1)),
            static_cast<float>(level.height - 1 - std::clamp(region.numberY, 0, level.height - 1))});
    }
    return numbers;
}

/// Where each pixel beside the lines would show the art from further in, and from where; -1 where it shows its own.
struct Looks {
    Grid<float> share;
    Grid<Point> from;
};

/// Where the art first differs from the stroke on the way in from `at`, a little past its blend: the region as it
/// shows beside the stroke, a highlight along it too. `inner`, further in, where the way leaves the region first.
template <typename RegionAt>
Point PastTheStroke(Point at, Point way, const Lab& stroke, Point inner, const RegionAt& regionAt, const Image& art)
{
    const int id = regionAt(at);
    for (float step = kMarch; step <= kFurtherIn + kDeeper; step += kMarch) {
        const Point point = at + way * step;
        if (regionAt(point) != id) break;
        const Lab there = ToLab(ArtAt(art, point));
        if (Distance(there, stroke) < kUnlikeFrom) continue;
        // Where the art settles past the blend at the stroke's edge; a blend that does not settle leads on in.
        for (const float further : {0.0f, kDeeper / 2}) {
            const Point settled = point + way * further;
            const Point next = settled + way * (kDeeper / 2);
            if (regionAt(next) == id && Distance(ToLab(ArtAt(art, settled)), ToLab(ArtAt(art, next))) < kLikeUpTo / 2)
                return settled;
        }
        return inner;
    }
    return inner;
}

Looks LooksPastStrokes(
    const Grid<int>& ids, const Grid<float>& distances, const Image& art, const std::vector<Point>& numbers)
{
    Looks looks{Grid<float>(ids.width, ids.height), Grid<Point>(ids.width, ids.height)};
    for (int y = 0; y < ids.height; ++y) {
        for (int x = 0; x < ids.width; ++x) {
            const int id = ids.At(x, y);
            const Point at{static_cast<float>(x), static_cast<float>(y)};
            const FromBorder here = FromBorderAt(distances, at);
            if (id == kOutside || here.distance < kUnderLine || here.distance >= kFurtherIn || here.way == Point{})
                continue;
            // Up the field. Where lines meet, the way swings from one side of the ridge between them to the other,
            // and the heading, which keeps half of where it went, follows the ridge out of the corner.
            Point inner = at;
            Point heading = here.way;
            FromBorder there = here;
            for (int step = 0; step < kMostSteps && there.distance < kFurtherIn - 0.25f; ++step) {
                inner = inner + heading * std::min(kFurtherIn - there.distance, kLongestStep);
                there = FromBorderAt(distances, inner);
                const Point swung = heading + there.way;
                const float length = std::hypot(swung.x, swung.y);
                if (length > 1e-3f) heading = swung * (1 / length);
            }
            const auto regionAt = [&](Point point) {
                const int pointX = static_cast<int>(std::floor(point.x + 0.5f));
                const int pointY = static_cast<int>(std::floor(point.y + 0.5f));
                return ids.Contains(pointX, pointY) ? ids.At(pointX, pointY) : kOutside;
            };
            if (there.distance < kFurtherIn - kShortOfIt || regionAt(inner) != id) continue;
            const Lab within = ToLab(ArtAt(art, inner));
            const Lab beside = ToLab(ArtAt(art, at + here.way * (kBesideLine - here.distance)));
            const Lab drawn = ToLab(art.At(x, y));
            const float unlike = std::max(Distance(beside, within), Distance(drawn, within));
            // Only a stroke that the line runs along, which shows on both of its sides, or a blend of it with the
            // region, gives way: a highlight or a band of another colour beside it, and a seed or a whisker that only
            // touches the line, are the region's own.
            const Lab stroke = ToLab(ArtAt(art, at - here.way * std::max(here.distance - kUnderLineSide, 0.0f)));
            const Lab across = ToLab(ArtAt(art, at - here.way * (here.distance + kUnderLineSide)));
            const float fromStroke = Distance(drawn, stroke);
            if (Distance(stroke, across) >= kLikeUpTo ||
                (fromStroke >= kLikeUpTo &&
                    fromStroke + Distance(drawn, within) >= Distance(stroke, within) + kBlendSlack))
                continue;
            const Point deeper = inner + heading * kDeeper;
            if (regionAt(deeper) == id && DistanceAt(distances, deeper) >= there.distance) inner = deeper;
            // A highlight or a seed further in does not grow to the line.
            const Lab atNumber = ToLab(art.At(static_cast<int>(numbers[id].x), static_cast<int>(numbers[id].y)));
            const float detail =
                SmoothStep(0, kDetailFrom, Distance(ToLab(ArtAt(art, inner)), atNumber) - Distance(drawn, atNumber));
            // Falling short of it, as in a long narrow corner, it fades out.
            const float share = SmoothStep(kLikeUpTo, kUnlikeFrom, unlike) * (1 - detail) *
                SmoothStep(kFurtherIn - kShortOfIt, kFurtherIn - 0.5f, there.distance);
            looks.share.At(x, y) = share;
            looks.from.At(x, y) = PastTheStroke(at, here.way, stroke, inner, regionAt, art);
        }
    }
    return looks;
}

/// Whether three regions or more meet near a pixel, as where a sliver ends in a point between them.
bool IsNearJunction(const Grid<int>& ids, int x, int y)
{
    std::array<int, 3> met{kOutside, kOutside, kOutside};
    int count = 0;
    for (int dy = -kJunctionReach; dy <= kJunctionReach; ++dy) {
        for (int dx = -kJunctionReach; dx <= kJunctionReach; ++dx) {
            if (!ids.Contains(x + dx, y + dy)) continue;
            const int id = ids.At(x + dx, y + dy);
            if (id == kOutside || std::ranges::find(met, id) != met.end()) continue;
            met[count++] = id;
            if (count == 3) return true;
        }
    }
    return false;
}

/// A band of a stroke runs from the line, and is looked past whole or not at all: a ring or a highlight that lies apart
/// from the line is a detail of the region, and one of every few pixels would show as grain. It stretches along the
/// line, where half of a seed or of a whisker that the line crosses is as deep as it is long; only where regions meet
/// may a few pixels alone give way, as the point of a sliver between them does.
Grid<uint8_t> Bands(const Grid<int>& ids, const Grid<float>& distances, const Grid<float>& share)
{
    Grid<uint8_t> bands(ids.width, ids.height);
    std::vector<int> order;
    for (int index = 0; index < std::ssize(share.values); ++index) {
        if (share.values[index] >= kWhole) order.push_back(index);
    }
    std::ranges::stable_sort(order, {}, [&](int index) { return distances.values[index]; });
    for (const int index : order) {
        const int x = index % ids.width;
        const int y = index / ids.width;
        bool isAttached = distances.values[index] < kLineEdge;
        for (int dy = -1; dy <= 1 && !isAttached; ++dy) {
            for (int dx = -1; dx <= 1 && !isAttached; ++dx) {
                isAttached = ids.Contains(x + dx, y + dy) && bands.At(x + dx, y + dy) == 1 &&
                    ids.At(x + dx, y + dy) == ids.values[index];
            }
        }
        bands.values[index] = isAttached ? 1 : 0;
    }

    std::vector<bool> seen(bands.values.size());
    for (int start = 0; start < std::ssize(bands.values); ++start) {
        if (bands.values[start] == 0 || seen[start]) continue;
        std::vector<int> band{start};
        seen[start] = true;
        for (size_t next = 0; next < band.size(); ++next) {
            const int x = band[next] % ids.width;
            const int y = band[next] / ids.width;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!ids.Contains(x + dx, y + dy)) continue;
                    const int other = band[next] + dy * ids.width + dx;
                    if (seen[other] || bands.values[other] == 0) continue;
                    seen[other] = true;
                    band.push_back(other);
                }
            }
        }
        int left = ids.width;
        int right = 0;
        int top = ids.height;
        int bottom = 0;
        float deepest = 0;
        bool isAtJunction = false;
        for (const int index : band) {
            const int x = index % ids.width;
            const int y = index / ids.width;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            deepest = std::max(deepest, distances.values[index]);
            isAtJunction = isAtJunction || IsNearJunction(ids, x, y);
        }
        const auto length = static_cast<float>(std::max(right - left, bottom - top) + 1);
        if (isAtJunction || (length >= kShortestBand && length >= kStretch * deepest)) continue;
        for (const int index : band)
            bands.values[index] = 0;
    }
    return bands;
}

/// A pixel of the stroke among pixels of its band that give way gives way with them, as on the ridge between two
/// lines, where no way leads from a single border.
void FillBands(const Grid<int>& ids, const Grid<float>& distances, const Image& art, Looks& looks, Grid<uint8_t>& bands)
{
    for (int pass = 0; pass < kFillingPasses; ++pass) {
        std::vector<std::pair<int, Point>> filled;
        for (int y = 0; y < ids.height; ++y) {
            for (int x = 0; x < ids.width; ++x) {
                const float distance = distances.At(x, y);
                if (bands.At(x, y) == 1 || distance < kUnderLine || distance >= kFurtherIn) continue;
                int giving = 0;
                Point from;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!ids.Contains(x + dx, y + dy) || bands.At(x + dx, y + dy) == 0 ||
                            ids.At(x + dx, y + dy) != ids.At(x, y) ||
                            Distance(ToLab(art.At(x + dx, y + dy)), ToLab(art.At(x, y))) >= kLikeUpTo)
                            continue;
                        ++giving;
                        from = looks.from.At(x + dx, y + dy);
                    }
                }
                if (giving >= kGivingNeighbours) filled.emplace_back(y * ids.width + x, from);
            }
        }
        for (const auto& [index, from] : filled) {
            bands.values[index] = 1;
            looks.from.values[index] = from;
        }
    }
}

Image LookingPastStrokes(
    const Grid<int>& ids, const Grid<float>& distances, const Image& art, const std::vector<Point>& numbers)
{
    Looks looks = LooksPastStrokes(ids, distances, art, numbers);
    Grid<uint8_t> bands = Bands(ids, distances, looks.share);
    FillBands(ids, distances, art, looks, bands);
    Image shown = art;
    for (int index = 0; index < std::ssize(shown.values); ++index) {
        if (bands.values[index] == 1) shown.values[index] = ArtAt(art, looks.from.values[index]);
    }
    return shown;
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
            if (own >= 0 && Distance(ToLab(art.At(x, y)), ToLab(art.values[own])) > kStrayFrom)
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

Image WhileColouring(const Level& level, const Image& lineArt, const Image& art)
{
    return LookingPastStrokes(RegionIds(level), LineDistances(lineArt), art, NumberPoints(level));
}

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
