/*
 * Works on whole images in plain integer sums: shrinking and bleeding both gather pixels in a
 * ColourSum and take its rounded mean. Neither weighs a colour by its alpha, so the callers choose
 * which pixels count and which alpha the result gets.
 */
#include "image/Image.h"

#include <algorithm>

namespace ContentTool {

namespace {

/// Enough for the first four levels of a mipmap.
constexpr int kBleedDistance = 8;

struct ColourSum {
    int r = 0;
    int g = 0;
    int b = 0;
    int count = 0;

    void Add(Pixel pixel)
    {
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
        ++count;
    }

    Pixel Mean(uint8_t alpha) const
    {
        // Adding half the count rounds to the nearest: a sum of 5 over 2 pixels gives 3. The count
        // must not be 0, which Shrunk ensures by covering at least one pixel and BleedColour by a
        // test.
        const auto mean = [this](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
        return {mean(r), mean(g), mean(b), alpha};
    }
};

ColourSum ColouredNeighbours(const Image& image, const Grid<uint8_t>& coloured, int x, int y)
{
    ColourSum sum;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            if (coloured.At(column, row)) sum.Add(image.At(column, row));
        }
    }
    return sum;
}

} // namespace

Pixel Mixed(Pixel from, Pixel to, float amount)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a channel is never negative, and this runs for every pixel
    const auto mix = [amount](float a, float b) { return static_cast<uint8_t>(a + (b - a) * amount + 0.5f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Image Shrunk(const Image& image, int width, int height)
{
    Image shrunk(width, height);
    for (int y = 0; y < height; ++y) {
        // Each end is the next pixel's start, so no row is skipped or counted twice: 10 rows
        // shrunk to 4 split into 0-1, 2-4, 5-6 and 7-9. The `max` keeps one row when the span
        // would be empty.
        const int top = y * image.height / height;
        const int bottom = std::max((y + 1) * image.height / height, top + 1);
        for (int x = 0; x < width; ++x) {
            const int left = x * image.width / width;
            const int right = std::max((x + 1) * image.width / width, left + 1);
            ColourSum sum;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column)
                    sum.Add(image.At(column, row));
            }
            shrunk.At(x, y) = sum.Mean(255);
        }
    }
    return shrunk;
}

void Paste(const Image& image, Image& target, int left, int top)
{
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.At(0, y), image.width, &target.At(left, top + y));
}

void BleedColour(Image& image)
{
    Grid<uint8_t> coloured(image.width, image.height);
    std::ranges::transform(image.values, coloured.values.begin(), [](Pixel pixel) { return pixel.a != 0; });

    for (int step = 0; step < kBleedDistance; ++step) {
        // Neighbours are looked up in this copy, so colour moves exactly one pixel per step.
        // Reading the live grid would smear it along the scan, rightwards and down, within a
        // single step.
        const Grid<uint8_t> before = coloured;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (before.At(x, y)) continue;
                const ColourSum around = ColouredNeighbours(image, before, x, y);
                if (around.count == 0) continue;
                // Alpha stays 0, so the shape looks the same; only the hidden colour changes.
                image.At(x, y) = around.Mean(0);
                coloured.At(x, y) = true;
            }
        }
    }
}

} // namespace ContentTool
