#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"

#include <functional>
#include <span>

namespace Engine {

/// What the renderer keeps of a texture; its business alone.
class TextureStorage;

/// What a texture's pixels stand for.
enum class Texels {
    /// Colours, which are filtered, and held with their alpha premultiplied, in one channel where that is enough.
    Colors,
    /// Four bytes each, which shaders read as they were given.
    Data,
    /// One byte each, which shaders read as red.
    DataBytes,
    /// Two bytes each, which shaders read as red and green.
    DataPairs,
};

/// A texel's bytes on the graphics card.
constexpr int BytesPerTexel(Texels texels)
{
    return texels == Texels::DataPairs ? 2 : texels == Texels::DataBytes ? 1 : 4;
}

/// An image that can be drawn. Its bundle owns it, or whoever made it; graphics hold a `Ref`, and draw nothing once it
/// is gone. It needs no OpenGL until it is first drawn, and from then on its pixels live only there.
class Texture : public Asset {
public:
    /// Of data of one or two bytes, only the bitmap's red, or red and green, are kept.
    explicit Texture(Bitmap bitmap, Texels texels = Texels::Colors);
    /// Clear at first, at no cost in memory until it is used.
    explicit Texture(PixelSize size, Texels texels = Texels::Colors);
    /// Colours of that size, which `decode` makes only once they are drawn, read or fitted, and only holds once they
    /// are drawn or fitted: an image on a screen that is never shown costs nothing. Should it give nothing, or another
    /// size, the texture stays clear.
    Texture(PixelSize size, std::function<Bitmap()> decode);
    ~Texture() override;

    /// How many exist in the process, whoever owns them: a figure that keeps growing shows a leak.
    static int LiveCount();

    Texels GetTexels() const { return m_texels; }
    PixelSize Size() const { return m_size; }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }

    /// A copy, read back if need be.
    Bitmap Pixels() const;
    void SetPixels(Bitmap bitmap);
    /// No more than `side` pixels on its longer side, as `Bitmap::FittedWithin`; for a texture that has not yet been
    /// drawn, and is drawn at that size alone.
    void FitWithin(int side);
    /// No more pixels than it takes to draw it at `side` or smaller on its longer side, as `Bitmap::HalvedFor`; for a
    /// texture that has not yet been drawn, and is drawn at more than one size. One that has no half as large as
    /// that is left as it is, undecoded.
    void HoldFor(int side);
    /// Replaces the pixels from this column and row on. The patch must lie inside the texture.
    void SetPatch(int x, int y, Bitmap patch);
    /// Replaces the pixels at these places, each an index into `Bitmap::pixels`, with these colours, and gives back
    /// what they were. For a few scattered pixels of a large image, which only the first drawing uploads cheaply.
    std::vector<Color32> SwapPixels(std::span<const uint32_t> places, std::span<const Color32> colours);

    /// Decodes now the pixels that `decode` would make at the first drawing, for a loader that has a moment for it: a
    /// large image decoded in the middle of a frame stalls that frame.
    void Decode() const;
    /// False while the pixels wait for `decode`.
    bool IsDecoded() const;

    /// From the renderer, before it draws a texture made by `decode`: the drawing would look the same from a copy with
    /// one pixel in `reduction` (a power of two) on a side, which is then all that is held until a drawing needs more.
    /// Only small images are held so, since they decode again in no time; `Size` and `Pixels` stay whole.
    void ReduceForDraw(int reduction) const;
    /// 1, or the reduction of the pixels that are held.
    int StoredReduction() const { return m_reduction; }

    /// Coordinates beyond 0 and 1 wrap around instead of clamping.
    void SetRepeating(bool isRepeating) { m_isRepeating = isRepeating; }
    bool IsRepeating() const { return m_isRepeating; }

    /// For a distance field: how many pixels wide its strokes are, which is how they keep an even weight when they are
    /// drawn thinner than a pixel of the screen. Line art's 3 at first.
    void SetStrokeWidth(float width) { m_strokeWidth = width; }
    float StrokeWidth() const { return m_strokeWidth; }

private:
    friend class TextureStorage;

    /// The pixels that are to be drawn, decoded if they are still to be.
    Bitmap& Pending() const;
    /// Before the pixels are changed, which are then no longer the decoded ones: held whole, and decoded if need be.
    void HoldWhole();

    PixelSize m_size;
    mutable Bitmap m_pending;
    /// Kept for as long as the pixels are the decoded ones.
    mutable std::function<Bitmap()> m_decode;
    mutable int m_reduction = 1;
    mutable std::shared_ptr<TextureStorage> m_storage;
    float m_strokeWidth = 3;
    Texels m_texels = Texels::Colors;
    bool m_isRepeating = false;
};

} // namespace Engine
