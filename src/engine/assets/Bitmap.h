#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in memory, their rows counted from the bottom. A plain value, usable on any thread.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color32 fill = {})
        : size(size), pixels(static_cast<size_t>(size.width) * size.height, fill)
    {}

    /// PNG or JPEG. Nothing, and the reason, when it is damaged or more than 8192 pixels on a side.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::string* error = nullptr);
    /// The size that `Decode` would give, read from the header alone; nothing when that is damaged or too large. The
    /// rest may still be damaged.
    static std::optional<PixelSize> Measure(std::string_view bytes, std::string* error = nullptr);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 85) const;
    /// No more than `side` pixels on its longer side, each the mean of the pixels that it covers, weighed by their
    /// alpha so that clear ones leave no fringe. One that is small enough comes back as it is.
    Bitmap FittedWithin(int side) const;
    /// Halved, each pixel the mean of two by two as in a level of mipmaps, as often as leaves at least `side` pixels on
    /// its longer side. Drawn at `side` or smaller, it shows what the whole would; fitted to `side` itself and drawn at
    /// another size, it would be filtered twice, which turns thin lines grey.
    Bitmap HalvedFor(int side) const;

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }

    PixelSize size;
    std::vector<Color32> pixels;
};

} // namespace Engine
