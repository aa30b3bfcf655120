#pragma once

namespace Palwick {

inline constexpr int kBrushUsesPerPicture = 2;

/// Regions that one brush use fills: a share of the picture, but never so few that it feels wasted.
constexpr int RegionsPerBrushUse(int regionCount)
{
    if (regionCount <= 200) return 20;
    return regionCount <= 800 ? regionCount / 10 : regionCount * 12 / 100;
}

} // namespace Palwick
