/*
 * Hands out the place of a glyph in a shared texture, drawing it the first time it is asked for.
 * `Find` rounds the size, looks the glyph up and, if it is new, has it rasterised or scales down
 * the coin; `Insert` then packs the image into shelves that fill from left to right. When no shelf
 * fits, `StartTexture` changes the texture and forgets the entries, so a remembered entry belongs
 * to the current one.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/assets/Resources.h"
#include "engine/text/Typesetter.h"

namespace Engine {

namespace {

constexpr int kLargeSide = 2048;
constexpr float kSizeSteps = 8;
/// Clear pixels around a glyph, so that it has soft edges when it is scaled or turned.
constexpr int kPadding = 1;

/// The mean of the pixels from `min` up to `max`, weighted by their alpha.
Color32 MeanColor(const Bitmap& source, Vec2 min, Vec2 max)
{
    // Weighting by alpha keeps the colour of clear pixels out of the mean: an opaque red pixel
    // beside a clear one gives pure red at half alpha.
    Color sum{0, 0, 0, 0};
    float count = 0;
    for (int y = static_cast<int>(min.y); y < std::min<int>(std::ceil(max.y), source.size.height); ++y) {
        for (int x = static_cast<int>(min.x); x < std::min<int>(std::ceil(max.x), source.size.width); ++x) {
            const Color pixel = Color::From(source.At(x, y));
            sum = sum + pixel.WithAlpha(1) * pixel.a;
            ++count;
        }
    }
    return (sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / count) : kTransparent).To32();
}

GlyphImage CoinImage(float emPixels)
{
    const Ref<Texture> coin = Resources::Load<Texture>("coin");
    const int side = static_cast<int>(std::lround(kCoinBox.width * emPixels));
    if (!coin || side == 0) return {};
    const Bitmap source = coin->Pixels();
    const Vec2 step = source.size.AsVec2() / static_cast<float>(side);
    GlyphImage image{Bitmap({side, side}), {std::round(kCoinBox.x * emPixels), std::round(kCoinBox.y * emPixels)}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.bitmap.At(x, y) = MeanColor(source, step * Vec2(x, y), step * Vec2(x + 1, y + 1));
    return image;
}

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, float emPixels, int phase)
{
    // Sizes round to eighths of a pixel, so that close ones share an entry: 20.3 becomes 162
    // steps, or 20.25.
    const int steps = static_cast<int>(std::lround(emPixels * kSizeSteps));
    if (steps == 0) return {};
    const std::tuple key(glyph, steps, phase);
    if (const auto known = m_entries.find(key); known != m_entries.end()) return known->second;

    const float em = static_cast<float>(steps) / kSizeSteps;
    const float shift = static_cast<float>(phase) / kPhases;
    const Entry entry = Insert(glyph.IsCoin() ? CoinImage(em) : Fonts::Rasterise(glyph, em, shift));
    // Stored only after `Insert` has returned, because that may clear the map. Blanks are stored
    // too.
    return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphImage& image)
{
    if (image.bitmap.pixels.empty()) return {};
    const PixelSize cell{image.bitmap.size.width + 2 * kPadding, image.bitmap.size.height + 2 * kPadding};
    // The next shelf starts above the tallest cell of this one.
    if (m_shelfX + cell.width > m_current->Width()) {
        m_shelfX = 0;
        m_shelfY += std::exchange(m_shelfHeight, 0);
    }
    if (m_shelfY + cell.height > m_current->Height()) StartTexture(kLargeSide);

    m_current->SetPatch(m_shelfX + kPadding, m_shelfY + kPadding, image.bitmap);
    const Vec2 corner(m_shelfX, m_shelfY);
    const float side = m_current->Size().AsVec2().x;
    m_shelfX += cell.width;
    m_shelfHeight = std::max(m_shelfHeight, cell.height);
    // Both rectangles include the padding, so that they cover the same cell.
    return {Rect::Between(image.offset, image.offset + image.bitmap.size.AsVec2()).Grown(kPadding),
        Rect::Between(corner / side, (corner + cell.AsVec2()) / side)};
}

void GlyphAtlas::StartTexture(int side)
{
    m_previous = std::exchange(m_current, std::make_unique<Texture>(PixelSize{side, side}));
    // The old entries' coordinates mean nothing in the new texture.
    m_entries.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
}

} // namespace Engine
