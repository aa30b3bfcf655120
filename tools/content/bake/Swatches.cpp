#include "bake/Swatches.h"

#include "bake/Lab.h"

#include <limits>

namespace ContentTool::Baking {

namespace {

constexpr size_t kFewestSwatches = 8;
constexpr size_t kMostSwatches = 40;
/// Swatches any closer could not be told apart.
constexpr float kLeastSpacing = 3;
constexpr float kSpacingStep = 1.1f;

constexpr float kGreyChroma = 10;
constexpr float kHueBand = 0.5f;

struct Shade {
    Pixel colour;
    Lab lab;
};

/// The first of each cluster of near shades. Taking a real shade, not a mean, keeps flat art's colours exact.
std::vector<Shade> Leaders(const std::vector<Shade>& shades, float spacing)
{
    std::vector<Shade> leaders;
    for (const Shade& shade : shades) {
        const auto isNear = [&](const Shade& leader) { return Distance(leader.lab, shade.lab) < spacing; };
        if (std::ranges::none_of(leaders, isNear)) leaders.push_back(shade);
    }
    return leaders;
}

/// Bands of hue from red round to purple, then the greys; within a band from light to dark.
std::pair<int, float> RainbowOrder(const Shade& shade)
{
    const bool grey = std::hypot(shade.lab.a, shade.lab.b) < kGreyChroma;
    const float hue = std::atan2(-shade.lab.b, -shade.lab.a);
    return {
        grey ? std::numeric_limits<int>::max() : static_cast<int>(std::floor(hue / kHueBand)), -shade.lab.lightness};
}

std::vector<Shade> ShadesByArea(std::vector<RegionFacts> regions)
{
    std::ranges::stable_sort(regions, std::greater(), &RegionFacts::area);
    std::vector<Shade> shades;
    shades.reserve(regions.size());
    for (const RegionFacts& region : regions)
        shades.push_back({region.meanColour, ToLab(region.meanColour)});
    return shades;
}

} // namespace

Swatches ChooseSwatches(const std::vector<RegionFacts>& regions, float spacing)
{
    const std::vector<Shade> shades = ShadesByArea(regions);
    std::vector<Shade> leaders = Leaders(shades, spacing);
    while (leaders.size() < kFewestSwatches && spacing / kSpacingStep >= kLeastSpacing)
        leaders = Leaders(shades, spacing /= kSpacingStep);
    while (leaders.size() > kMostSwatches)
        leaders = Leaders(shades, spacing *= kSpacingStep);
    std::ranges::stable_sort(leaders, {}, RainbowOrder);

    Swatches swatches;
    for (const Shade& leader : leaders)
        swatches.colours.push_back(leader.colour);
    for (const RegionFacts& region : regions) {
        const Lab lab = ToLab(region.meanColour);
        const auto nearest =
            std::ranges::min_element(leaders, {}, [&](const Shade& leader) { return Distance(leader.lab, lab); });
        swatches.ofRegion.push_back(static_cast<int>(nearest - leaders.begin()));
    }
    return swatches;
}

} // namespace ContentTool::Baking
