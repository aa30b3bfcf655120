#pragma once

#include <cstdint>
#include <string>

namespace ContentTool::Compose {

/// An opaque sRGB colour, as 0xRRGGBB.
struct Colour {
    uint32_t rgb = 0;

    /// Keeps some of the strength that a plain average of two hues would lose to grey.
    Colour Mixed(Colour other, double share) const;
    Colour Lighter(double share) const { return Mixed({0xffffff}, share); }
    /// Deeper and a little cooler, as a painter's shadow is.
    Colour Darker(double share) const;

    std::string Text() const;
};

} // namespace ContentTool::Compose
