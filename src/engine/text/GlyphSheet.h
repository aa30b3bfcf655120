#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// A few ASCII characters of the game's typeface as a white distance field, for a graphic that places thousands of
/// them itself and draws them with `Shader::DistanceField`. Made once a run for each set of characters.
class GlyphSheet {
public:
    /// In ems, from the pen on the baseline.
    struct Glyph {
        /// What the character covers.
        Rect ink;
        /// What to draw: the ink, with the field's margin around it.
        Rect quad;
        Rect uv;
        float advance = 0;
    };

    static const GlyphSheet& Of(std::string_view characters);

    Ref<Texture> GetTexture() const;
    /// By its place among the characters.
    const Glyph& At(int index) const { return m_glyphs.at(index); }

private:
    explicit GlyphSheet(std::string_view characters);

    std::shared_ptr<Texture> m_texture;
    std::vector<Glyph> m_glyphs;
};

} // namespace Engine
