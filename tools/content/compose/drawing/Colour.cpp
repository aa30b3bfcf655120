/*
 * Works on packed 24-bit colours by unpacking them to three doubles from 0 to 1, doing the
 * arithmetic there and rounding back to bytes. The way back clamps, so the formulas in between may
 * overshoot the range.
 */
#include "compose/drawing/Colour.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>

namespace ContentTool::Compose {
namespace {

glm::dvec3 Channels(Colour colour)
{
    return glm::dvec3(colour.rgb >> 16, colour.rgb >> 8 & 0xff, colour.rgb & 0xff) / 255.0;
}

Colour FromChannels(glm::dvec3 channels)
{
    const glm::uvec3 bytes(glm::round(glm::clamp(channels, 0.0, 1.0) * 255.0));
    return {bytes.r << 16 | bytes.g << 8 | bytes.b};
}

double Chroma(glm::dvec3 channels)
{
    return std::max({channels.r, channels.g, channels.b}) - std::min({channels.r, channels.g, channels.b});
}

} // namespace

Colour Colour::Mixed(Colour other, double share) const
{
    constexpr double kMostBoost = 1.6;
    share = std::clamp(share, 0.0, 1.0);
    const glm::dvec3 from = Channels(*this);
    const glm::dvec3 to = Channels(other);
    const glm::dvec3 mixed = glm::mix(from, to, share);
    const double wanted = glm::mix(Chroma(from), Chroma(to), share);
    // Red and cyan at one half average to a grey with no chroma, so the 0.001 keeps the division
    // finite and the cap holds the boost to 1.6. Towards white the average already has the wanted
    // chroma, and the boost is 1.
    const double boost = std::min(kMostBoost, wanted / std::max(Chroma(mixed), 0.001));
    const double grey = (mixed.r + mixed.g + mixed.b) / 3;
    return FromChannels(grey + (mixed - grey) * boost);
}

Colour Colour::Darker(double share) const
{
    const glm::dvec3 deepened = glm::pow(Channels(*this), glm::dvec3(1 + 0.9 * share));
    // A yellow that only darkens turns olive, so it is led towards amber.
    const double yellowness = std::max(0.0, deepened.g - deepened.b - 3 * std::max(0.0, deepened.g - deepened.r));
    // Pure yellow has yellowness 1: at share 0.2 red keeps 0.956 but green only 0.776. Pure green
    // has yellowness 0.
    return FromChannels(deepened * (1.0 - share * glm::dvec3(0.62 - 0.4 * yellowness, 0.62 + 0.5 * yellowness, 0.48)));
}

std::string Colour::Text() const
{
    return fmt::format("#{:06x}", rgb);
}

} // namespace ContentTool::Compose
