#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

#include <map>
#include <tuple>

namespace Engine {

/// The glyphs that labels have shown, each at its real size in pixels, packed into a texture that they share. When it
/// is full another takes its place, and labels move over as they are next drawn.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    /// Larger glyphs are magnified.
    static constexpr float kLargestEm = 256;
    /// The places between two pixels at which a pen can stand.
    static constexpr int kPhases = 4;

    struct Entry {
        /// In pixels from the pen; empty for a blank.
        Rect quad;
        Rect uv;
    };

    /// It lies in the texture that is current after the call.
    Entry Find(GlyphId glyph, float emPixels, int phase);
    Ref<Texture> Current() const { return m_current.get(); }

private:
    Entry Insert(const GlyphImage& image);
    void StartTexture(int side);

    std::unique_ptr<Texture> m_current = std::make_unique<Texture>(PixelSize{1024, 1024});
    /// Labels earlier in the frame that filled it still draw from it.
    std::unique_ptr<Texture> m_previous;
    std::map<std::tuple<GlyphId, int, int>, Entry> m_entries;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace Engine
