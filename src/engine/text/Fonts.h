#pragma once

#include "engine/assets/Bitmap.h"

#include <cstdint>

struct _PangoContext;
struct _PangoFont;

namespace Engine {

/// One shape of one of our fonts. A default one is the inline coin.
struct GlyphId {
    bool IsCoin() const { return face < 0; }
    auto operator<=>(const GlyphId&) const = default;

    int face = -1;
    uint32_t index = 0;
};

struct GlyphImage {
    /// White, with the coverage as its alpha; without pixels for a blank.
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's bottom-left corner, in whole pixels.
    Vec2 offset;
};

/// The fonts that the game names, and no others, so that text looks the same on every machine. They are loaded once a
/// process, and belong to the main thread.
namespace Fonts {

/// Throws an `Error` that names every family that the game needs and the system cannot find, with the package that
/// provides it: without them every text would silently be missing.
void RequireFamilies();

_PangoContext* Context();
/// The number by which a `GlyphId` knows this font, at whatever size.
int FaceOf(_PangoFont* font);

/// `shift` moves the pen to the right by a part of a pixel.
GlyphImage Rasterise(GlyphId glyph, float emPixels, float shift = 0);
/// What a glyph covers, in ems from the pen.
Rect InkOf(GlyphId glyph);

} // namespace Fonts

} // namespace Engine
