#pragma once

#include "image/Image.h"

#include <array>
#include <string>
#include <vector>

namespace ContentTool {

/// What a player takes in of a picture at a glance: its finished art shrunk to a few pixels.
struct Glimpse {
    static constexpr int kSide = 16;

    /// Red, green and blue of each pixel, in rows from the top, from 0 to 255.
    std::array<float, kSide * kSide * 3> channels{};

    std::string Bytes() const;
    static Glimpse FromBytes(std::string_view bytes);
};

/// Of 255: pictures whose glimpses differ by less than this, on average, could be taken for each other.
constexpr double kLeastDifference = 20;

/// Each pixel of the glimpse is the mean of the art's pixels that it covers, as they look on white: a transparent pixel
/// counts as white, and a partly transparent one as mixed with white.
Glimpse GlimpseOf(const Image& art);

/// The mean absolute difference, over every pixel and channel.
double Difference(const Glimpse& one, const Glimpse& other);

struct NamedGlimpse {
    std::string name;
    Glimpse glimpse;
};

/// Refuses, naming every pair, pictures that a player could take for each other.
void CheckDistinct(const std::vector<NamedGlimpse>& pictures);

} // namespace ContentTool
