/*
 * Finds pictures that look too much alike by shrinking each to a small grid of mean colours and
 * comparing the grids pair by pair. GlimpseOf makes the grid, Bytes and FromBytes carry it to and
 * from the cache, and CheckDistinct gathers all the close pairs before refusing them together.
 */
#include "pipeline/Likeness.h"

#include "support/Refusal.h"

#include <cstring>

namespace ContentTool {

// A raw copy of the floats in the machine's own byte order: 16 * 16 * 3 channels of 4 bytes, 3072
// in all. FromBytes accepts exactly that size.
std::string Glimpse::Bytes() const
{
    std::string bytes(sizeof(channels), '\0');
    std::memcpy(bytes.data(), channels.data(), bytes.size());
    return bytes;
}

Glimpse Glimpse::FromBytes(std::string_view bytes)
{
    Glimpse glimpse;
    if (bytes.size() != sizeof(glimpse.channels)) throw Refusal("a glimpse of {} bytes is damaged", bytes.size());
    std::memcpy(glimpse.channels.data(), bytes.data(), bytes.size());
    return glimpse;
}

Glimpse GlimpseOf(const Image& art)
{
    // With at least one art pixel per cell in both directions, no cell is empty and the division
    // by `count` below is never by zero.
    if (art.width < Glimpse::kSide || art.height < Glimpse::kSide)
        throw Refusal("the art of {} by {} pixels is too small to compare", art.width, art.height);

    Glimpse glimpse;
    float* channel = glimpse.channels.data();
    for (int y = 0; y < Glimpse::kSide; ++y) {
        // A cell ends where the next begins, so each art pixel is counted once even when the size
        // is not a multiple of 16. At a width of 40, the first cell covers columns 0 to 1 and the
        // second 2 to 4.
        const int top = y * art.height / Glimpse::kSide;
        const int bottom = (y + 1) * art.height / Glimpse::kSide;
        for (int x = 0; x < Glimpse::kSide; ++x) {
            const int left = x * art.width / Glimpse::kSide;
            const int right = (x + 1) * art.width / Glimpse::kSide;
            double r = 0;
            double g = 0;
            double b = 0;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Pixel pixel = art.At(column, row);
                    // The share of white showing through: a red of 100 at alpha 51 counts as 20 +
                    // 204 = 224.
                    const double white = 255.0 - pixel.a;
                    r += pixel.r * pixel.a / 255.0 + white;
                    g += pixel.g * pixel.a / 255.0 + white;
                    b += pixel.b * pixel.a / 255.0 + white;
                }
            }
            const double count = static_cast<double>(bottom - top) * (right - left);
            *channel++ = static_cast<float>(r / count);
            *channel++ = static_cast<float>(g / count);
            *channel++ = static_cast<float>(b / count);
        }
    }
    return glimpse;
}

double Difference(const Glimpse& one, const Glimpse& other)
{
    double sum = 0;
    for (size_t index = 0; index < one.channels.size(); ++index)
        sum += std::abs(one.channels[index] - other.channels[index]);
    return sum / static_cast<double>(one.channels.size());
}

void CheckDistinct(const std::vector<NamedGlimpse>& pictures)
{
    std::string twins;
    int count = 0;
    for (size_t one = 0; one < pictures.size(); ++one) {
        // Starts after `one`, so a pair is compared once and no picture meets itself. Three
        // lookalikes are reported as three pairs.
        for (size_t other = one + 1; other < pictures.size(); ++other) {
            const double difference = Difference(pictures[one].glimpse, pictures[other].glimpse);
            // A difference of exactly the limit passes.
            if (difference >= kLeastDifference) continue;
            twins += fmt::format("\n  {} and {}: {:.1f}", pictures[one].name, pictures[other].name, difference);
            ++count;
        }
    }
    if (count != 0) {
        throw Refusal(
            "{} of pictures look alike at a glance, differing by less than {} of 255 when shrunk to {} pixels "
            "square; give one of each another scene, motifs and palette:{}",
            count == 1 ? "a pair" : fmt::format("{} pairs", count), kLeastDifference, Glimpse::kSide, twins);
    }
}

} // namespace ContentTool
