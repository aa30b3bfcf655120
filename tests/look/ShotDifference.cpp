/*
 * Measures two bitmaps against each other pixel by pixel, whole and in tiles, and judges the
 * result by fixed margins. Between fills in the figures in one pass, IsAlike holds them to the
 * margins, and Describe puts both into words for a failed test. DifferenceImage works from the
 * bitmaps again with a lower threshold, so it can mark pixels that Between does not count as
 * changed.
 */
#include "look/ShotDifference.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

using namespace Engine;

namespace Testing {

namespace {

// Two renderings of one screen on one machine are the same to the bit. These margins leave room for another
// machine's rounding while staying well below line-art thumbnails drawn grey and haloed, whose worst tiles differ by
// 11 to 16 on average, with 10 to 15 % of their pixels changed.
constexpr double kMostMean = 2.0;
// A share from 0 to 1, which Describe multiplies by 100: in a shot of 1000 by 1000, up to 5000
// changed pixels pass.
constexpr double kMostChanged = 0.005;
constexpr double kMostTileMean = 3.0;
// In a full tile of 1024 pixels, 30 changed ones pass (0.0293) and 31 do not (0.0303).
constexpr double kMostTileChanged = 0.03;

// Alpha is left out. {10, 200, 30} against {40, 190, 30} gives 30, the red channel's difference.
int PixelDifference(Color32 one, Color32 other)
{
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// The pixel of a bitmap, whose rows are counted from the bottom, by a position counted from the top.
Color32 FromTop(const Bitmap& bitmap, int x, int y)
{
    return bitmap.At(x, bitmap.size.height - 1 - y);
}

} // namespace

ShotDifference ShotDifference::Between(const Bitmap& reference, const Bitmap& shot)
{
    ShotDifference difference;
    // The other figures stay zero, so IsAlike must look at isSameSize as well.
    if (reference.size != shot.size) {
        difference.isSameSize = false;
        return difference;
    }

    const auto [width, height] = reference.size;
    long long total = 0, changed = 0;
    for (int top = 0; top < height; top += kTile) {
        for (int left = 0; left < width; left += kTile) {
            long long tileTotal = 0, tileChanged = 0;
            // Tiles at the right and bottom edges may be cut short: a width of 100 gives 32, 32,
            // 32 and 4. Hence the division by the tile's own area.
            const int right = std::min(left + kTile, width), bottom = std::min(top + kTile, height);
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const int pixel = PixelDifference(FromTop(reference, x, y), FromTop(shot, x, y));
                    tileTotal += pixel;
                    tileChanged += pixel > kVisible;
                }
            }
            const double area = static_cast<double>((right - left) * (bottom - top));
            // On a tie the earlier tile keeps its place. The two maxima are sought apart and may
            // name different tiles.
            if (tileTotal / area > difference.tileMean) {
                difference.tileMean = tileTotal / area;
                difference.tileOfMean = {left, top};
            }
            if (tileChanged / area > difference.tileChanged) {
                difference.tileChanged = tileChanged / area;
                difference.tileOfChanged = {left, top};
            }
            total += tileTotal;
            changed += tileChanged;
        }
    }
    const double area = static_cast<double>(width) * height;
    // An empty bitmap would give 0 / 0, a NaN that fails every margin.
    difference.mean = area ? total / area : 0;
    difference.changed = area ? changed / area : 0;
    return difference;
}

bool ShotDifference::IsAlike() const
{
    return isSameSize && mean <= kMostMean && changed <= kMostChanged && tileMean <= kMostTileMean &&
        tileChanged <= kMostTileChanged;
}

std::string ShotDifference::Describe() const
{
    if (!isSameSize) return "the shot and its reference differ in size";
    return fmt::format(
        "whole shot: mean difference {:.2f} (at most {}), {:.2f} % of pixels changed (at most {}); "
        "worst {}-pixel tiles: mean {:.2f} at {},{} (at most {}), {:.2f} % changed at {},{} (at most {})",
        mean, kMostMean, 100 * changed, 100 * kMostChanged, kTile, tileMean, tileOfMean.x, tileOfMean.y, kMostTileMean,
        100 * tileChanged, tileOfChanged.x, tileOfChanged.y, 100 * kMostTileChanged);
}

Bitmap DifferenceImage(const Bitmap& reference, const Bitmap& shot)
{
    if (reference.size != shot.size) return shot;
    Bitmap image(reference.size);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const Color32 was = reference.pixels[i];
        // Black becomes 192 and white 192 + 765 / 12 = 255, so the sum always fits a byte.
        const auto grey = static_cast<uint8_t>(192 + (was.r + was.g + was.b) / 12);
        const int difference = PixelDifference(was, shot.pixels[i]);
        // Up to 8 stays grey.
        if (difference <= ShotDifference::kVisible / 4) {
            image.pixels[i] = {grey, grey, grey, 255};
        } else {
            // A difference of 9 gives 82, a pale red; from 96 up the red is full.
            const auto strength = static_cast<uint8_t>(std::min(255, 64 + 2 * difference));
            image.pixels[i] = {255, static_cast<uint8_t>(255 - strength), static_cast<uint8_t>(255 - strength), 255};
        }
    }
    return image;
}

} // namespace Testing
