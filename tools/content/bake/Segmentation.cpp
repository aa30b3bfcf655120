#include "bake/Segmentation.h"

#include "bake/DisjointSets.h"
#include "bake/Lab.h"
#include "support/Refusal.h"

#include <array>
#include <utility>

namespace ContentTool::Baking {

namespace {

/// The most that a channel changes from one pixel of a gradient to the next.
constexpr int kGradientStep = 3;
/// A sliver this near in colour to a neighbour is that neighbour's shading or highlight.
constexpr float kShadingDistance = 30;
/// A sliver that shares less of its outline than this with a neighbour would hang from it like a thread.
constexpr float kLeastSharedOutline = 0.25f;

bool Continues(Pixel a, Pixel b)
{
    return a == b ||
        (std::abs(a.r - b.r) <= kGradientStep && std::abs(a.g - b.g) <= kGradientStep &&
            std::abs(a.b - b.b) <= kGradientStep);
}

bool IsSliver(const RegionFacts& region)
{
    return region.radius < kSmallestRadius;
}

/// Makes each group one region.
void Renumber(RegionMap& map, DisjointSets& groups)
{
    std::vector<int> numbers(groups.Count());
    map.count = 0;
    for (int member = 0; member < groups.Count(); ++member) {
        const int group = groups.Find(member);
        numbers[member] = group == member ? map.count++ : numbers[group];
    }
    for (int& label : map.labels.values)
        label = numbers[label];
}

RegionMap JoinPixels(const Image& image)
{
    RegionMap map{Grid<int>(image.width, image.height)};
    DisjointSets runs;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* pixels = &image.At(0, y);
        int* labels = &map.labels.At(0, y);
        int run = 0;
        int joinedTo = kOutside;
        for (int x = 0; x < image.width; ++x) {
            if (x == 0 || !Continues(pixels[x], pixels[x - 1])) {
                run = runs.Add();
                joinedTo = kOutside;
            }
            labels[x] = run;
            const int above = x - image.width;
            if (y == 0 || labels[above] == joinedTo || !Continues(pixels[x], pixels[above])) continue;
            joinedTo = labels[above];
            runs.Join(run, joinedTo);
        }
    }
    Renumber(map, runs);
    return map;
}

/// A sliver and its neighbour for each pixel's side that the two share, sorted.
std::vector<std::pair<int, int>> SliverContacts(const Grid<int>& labels, const std::vector<RegionFacts>& regions)
{
    std::vector<std::pair<int, int>> contacts;
    const auto touch = [&](int one, int other) {
        if (one == other) return;
        if (IsSliver(regions[one])) contacts.emplace_back(one, other);
        if (IsSliver(regions[other])) contacts.emplace_back(other, one);
    };
    for (int y = 1; y < labels.height; ++y) {
        for (int x = 1; x < labels.width; ++x) {
            touch(labels.At(x, y), labels.At(x - 1, y));
            touch(labels.At(x, y), labels.At(x, y - 1));
        }
    }
    std::ranges::sort(contacts);
    return contacts;
}

/// Joins each sliver to the neighbour most like it, if any is. Sharing it out instead would eat into the silhouette
/// of the shape that it shades. A sliver picks one neighbour only, so two full regions never become one.
void JoinShading(RegionMap& map, const std::vector<RegionFacts>& regions)
{
    const std::vector<std::pair<int, int>> contacts = SliverContacts(map.labels, regions);
    std::vector<int> outlines(map.count);
    for (const auto& contact : contacts)
        ++outlines[contact.first];

    std::vector<int> likest(map.count, kOutside);
    std::vector<float> distances(map.count, kShadingDistance);
    for (auto first = contacts.begin(), last = first; first != contacts.end(); first = last) {
        last = std::find_if(first, contacts.end(), [&](const auto& contact) { return contact != *first; });
        const auto [sliver, neighbour] = *first;
        if (static_cast<float>(last - first) < kLeastSharedOutline * static_cast<float>(outlines[sliver])) continue;
        const float distance = Distance(ToLab(regions[sliver].meanColour), ToLab(regions[neighbour].meanColour));
        if (distance >= distances[sliver]) continue;
        distances[sliver] = distance;
        likest[sliver] = neighbour;
    }

    DisjointSets groups(map.count);
    for (int sliver = 0; sliver < map.count; ++sliver) {
        if (likest[sliver] != kOutside) groups.Join(sliver, likest[sliver]);
    }
    Renumber(map, groups);
}

/// Unlabels the slivers' pixels.
void DropSlivers(RegionMap& map, const std::vector<RegionFacts>& regions)
{
    std::vector<int> numbers;
    numbers.reserve(regions.size());
    map.count = 0;
    for (const RegionFacts& region : regions)
        numbers.push_back(IsSliver(region) ? kOutside : map.count++);
    for (int& label : map.labels.values)
        label = numbers[label];
}

/// Grows the regions into the unlabelled pixels, a layer at a time, so that a thin stroke leaves one border along its
/// middle.
void GrowIntoGaps(RegionMap& map)
{
    struct Claim {
        int x;
        int y;
        int region;
    };
    constexpr std::array<std::pair<int, int>, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

    std::vector<Claim> claims;
    for (int y = 0; y < map.labels.height; ++y) {
        for (int x = 0; x < map.labels.width; ++x) {
            if (map.labels.At(x, y) != kOutside) continue;
            for (const auto& [dx, dy] : kSides) {
                if (const int region = map.RegionAt(x + dx, y + dy); region != kOutside)
                    claims.push_back({x, y, region});
            }
        }
    }
    while (!claims.empty()) {
        for (const Claim& claim : std::exchange(claims, {})) {
            if (map.labels.At(claim.x, claim.y) != kOutside) continue;
            map.labels.At(claim.x, claim.y) = claim.region;
            for (const auto& [dx, dy] : kSides) {
                const Claim next{claim.x + dx, claim.y + dy, claim.region};
                if (map.labels.Contains(next.x, next.y) && map.labels.At(next.x, next.y) == kOutside)
                    claims.push_back(next);
            }
        }
    }
}

} // namespace

RegionMap Segment(const Image& crisp)
{
    RegionMap map = JoinPixels(crisp);
    JoinShading(map, MeasureRegions(map, crisp));
    DropSlivers(map, MeasureRegions(map, crisp));
    if (map.count < 2) throw Refusal("nothing to colour: it has fewer than two shapes large enough to hold a number");
    GrowIntoGaps(map);
    return map;
}

} // namespace ContentTool::Baking
