#pragma once

#include "image/Grid.h"

#include <cstdint>

namespace ContentTool {

/// sRGB with straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr Pixel kWhitePixel{255, 255, 255, 255};

using Image = Grid<Pixel>;

/// `amount` runs from 0, all `from`, to 1, all `to`.
Pixel Mixed(Pixel from, Pixel to, float amount);

/// A smaller copy of an opaque image, each pixel the mean of those that it covers.
Image Shrunk(const Image& image, int width, int height);

/// Copies `image` into `target`, inside which it must fit, with its top left corner at (`left`, `top`).
void Paste(const Image& image, Image& target, int left, int top);

/// Gives the transparent pixels around a shape the colour of its edge, so that filtering draws no dark fringe.
void BleedColour(Image& image);

} // namespace ContentTool
