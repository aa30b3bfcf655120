#pragma once

#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"

namespace Engine {

/// The inline coin's square, in ems from the pen.
inline constexpr Rect kCoinBox{0.05f, -0.2f, 1.1f, 1.1f};

struct PlacedGlyph {
    GlyphId id;
    /// From the start of its line's baseline.
    Vec2 pen;
    float size = 0;
    /// Its span's, in place of the label's.
    std::optional<Color> color;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    /// Down from the top of the block.
    float baseline = 0;
};

/// A text broken into lines of glyphs, in the units of its style's size.
struct TextBlock {
    std::vector<TextLine> lines;
    Vec2 size;
    /// The part of the height that is only air above the first line and below the last.
    float leading = 0;
    int missingGlyphs = 0;
    /// Some span, or a coin, does not take the label's colour.
    bool hasOwnColors = false;
};

/// Every line has its capitals in its middle, whichever fonts it falls back on.
TextBlock Typeset(std::string_view markup, const TextStyle& style, float wrapWidth = kUnbounded);

} // namespace Engine
