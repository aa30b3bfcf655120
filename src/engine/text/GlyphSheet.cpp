/*
 * Builds one texture for a string of characters, a row of square cells that each hold a glyph's
 * signed distance field, and keeps it for later calls with the same string. The constructor
 * typesets each character alone and rasterises it enlarged; `OutlineOf` finds where the ink's edge
 * runs, and `DistanceField` turns the distances to those points into alpha. The glyph's quad and
 * its part of the texture are then recorded to match.
 */
#include "engine/text/GlyphSheet.h"

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/Typesetter.h"

#include <map>

namespace Engine {

namespace {

/// In the sheet's pixels. The field fades out over `kReach` on each side of an edge, as that of line art does.
constexpr int kEm = 48;
constexpr int kReach = 4;
// 64 pixels: a drawing of up to 56 fits with its fade of 4 on each side.
constexpr int kCell = kEm + 4 * kReach;
constexpr float kStemWidth = 0.125f * kEm;
/// Distances are measured on a drawing this many times as large: odd, so that their pixels share a centre.
constexpr int kFineness = 5;

struct Sheets : Service<Sheets> {
    std::map<std::string, std::unique_ptr<GlyphSheet>, std::less<>> byCharacters;
};

/// Above 0 in the ink, and below it outside.
float InkAt(const Bitmap& bitmap, int x, int y)
{
    const bool isOnBitmap = x >= 0 && y >= 0 && x < bitmap.size.width && y < bitmap.size.height;
    // Beyond the bitmap all is clear, so ink that touches its border still has an edge there. No
    // coverage out of 255 is exactly half, so the result is never 0 and no crossing is missed.
    return (isOnBitmap ? static_cast<float>(bitmap.At(x, y).a) / 255 : 0) - 0.5f;
}

/// Points along the outline, in the sheet's pixels.
std::vector<Vec2> OutlineOf(const Bitmap& fine)
{
    std::vector<Vec2> outline;
    for (int y = 0; y <= fine.size.height; ++y) {
        for (int x = 0; x <= fine.size.width; ++x) {
            const float here = InkAt(fine, x, y);
            const auto addCrossing = [&](float there, Vec2 step) {
                // The edge is placed between the two pixel centres by their coverage: with 0.8
                // here and 0.4 there, the values are 0.3 and -0.1, and it lies 0.75 of the way
                // across.
                if (here * there < 0)
                    outline.push_back((Vec2(x, y) + Anchor::Center + step * (here / (here - there))) / kFineness);
            };
            // Looking only left and down meets each pair of neighbours once; the loops run one
            // past the size to close the right and top edges.
            addCrossing(InkAt(fine, x - 1, y), {-1, 0});
            addCrossing(InkAt(fine, x, y - 1), {0, -1});
        }
    }
    return outline;
}

/// The field of a drawing whose bottom-left corner lies `kReach` inside the cell's.
Bitmap DistanceField(const Bitmap& fine)
{
    // Pixels that no outline point reaches keep this limit and end up fully clear or fully opaque.
    std::vector<float> nearestSquared(size_t{kCell} * kCell, kReach * kReach);
    for (const Vec2 point : OutlineOf(fine)) {
        const int left = static_cast<int>(point.x);
        const int bottom = static_cast<int>(point.y);
        // In the cell the point lies `kReach` further up and right, so the pixels within reach of
        // it start at its own whole coordinates.
        for (int y = bottom; y <= std::min(bottom + 2 * kReach, kCell - 1); ++y) {
            for (int x = left; x <= std::min(left + 2 * kReach, kCell - 1); ++x) {
                const float across = static_cast<float>(x - kReach) + 0.5f - point.x;
                const float up = static_cast<float>(y - kReach) + 0.5f - point.y;
                float& nearest = nearestSquared[y * kCell + x];
                nearest = std::min(nearest, across * across + up * up);
            }
        }
    }

    Bitmap field({kCell, kCell});
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const bool isInside =
                InkAt(fine, (x - kReach) * kFineness + kFineness / 2, (y - kReach) * kFineness + kFineness / 2) > 0;
            const float depth = std::sqrt(nearestSquared[y * kCell + x]) * (isInside ? 1.0f : -1.0f);
            // An edge gives 0.5, two pixels inside it 0.75, and four or more 1.
            field.At(x, y) = kWhite.WithAlpha(0.5f + depth / (2 * kReach)).To32();
        }
    }
    return field;
}

} // namespace

const GlyphSheet& GlyphSheet::Of(std::string_view characters)
{
    std::unique_ptr<GlyphSheet>& sheet = Sheets::S().byCharacters[std::string(characters)];
    // Should the building throw, the slot stays empty and the next call tries again.
    if (!sheet) sheet.reset(new GlyphSheet(characters));
    return *sheet;
}

GlyphSheet::GlyphSheet(std::string_view characters)
    : m_texture(std::make_shared<Texture>(PixelSize{kCell * static_cast<int>(characters.size()), kCell}))
{
    m_texture->SetStrokeWidth(kStemWidth);
    const Vec2 sheetSize = m_texture->Size().AsVec2();
    // Each `char` is typeset on its own, so the characters must be single bytes.
    for (const char character : characters) {
        const int left = kCell * static_cast<int>(m_glyphs.size());
        const TextLine line = Typeset({&character, 1}, {.size = 1}).lines.at(0);
        Glyph& glyph = m_glyphs.emplace_back(Glyph{.advance = line.width});
        // A blank keeps its advance and an empty cell, so glyphs stay in step with the characters.
        if (line.glyphs.empty()) continue;

        const GlyphImage fine = Fonts::Rasterise(line.glyphs[0].id, kEm * kFineness);
        m_texture->SetPatch(left, 0, DistanceField(fine.bitmap));
        // Grown by the same margin that `DistanceField` leaves: a drawing 120 pixels wide becomes
        // 24, then 32 with its fade.
        const Rect drawn =
            Rect::Between(fine.offset / kFineness, (fine.offset + fine.bitmap.size.AsVec2()) / kFineness).Grown(kReach);
        glyph.ink = Fonts::InkOf(line.glyphs[0].id);
        glyph.quad = Rect::Between(drawn.Min() / kEm, drawn.Max() / kEm);
        glyph.uv = {static_cast<float>(left) / sheetSize.x, 0, drawn.width / sheetSize.x, drawn.height / sheetSize.y};
    }
}

Ref<Texture> GlyphSheet::GetTexture() const
{
    return *m_texture;
}

} // namespace Engine
