/*
 * Holds an image in one of three forms: a function that can decode it, a bitmap waiting to be
 * drawn, or storage on the graphics card. Reading picks whichever form has the whole image,
 * decoding anew if the held copy is reduced. Any change to the pixels must first let go of
 * `m_decode`, since a later decode would otherwise bring the old image back.
 */
#include "engine/render/Texture.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/gl/TextureStorage.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine {

namespace {

std::atomic<int> liveTextures = 0;

/// Interface art, which decodes again in a moment when it is drawn larger. A picture is not held reduced.
constexpr int kLargestReducedSide = 512;

} // namespace

// The size is read by the delegated constructor before the bitmap is moved from in the body, and
// that constructor alone does the counting.
Texture::Texture(Bitmap bitmap, Texels texels) : Texture(bitmap.size, texels)
{
    m_pending = std::move(bitmap);
}

Texture::Texture(PixelSize size, Texels texels) : m_size(size), m_texels(texels)
{
    ++liveTextures;
}

Texture::Texture(PixelSize size, std::function<Bitmap()> decode) : Texture(size)
{
    m_decode = std::move(decode);
}

Texture::~Texture()
{
    --liveTextures;
}

int Texture::LiveCount()
{
    return liveTextures;
}

Bitmap& Texture::Pending() const
{
    if (!m_decode || !m_pending.pixels.empty()) return m_pending;
    Bitmap decoded = m_decode();
    if (decoded.size == m_size)
        m_pending = std::move(decoded);
    else
        m_decode = {};
    return m_pending;
}

void Texture::Decode() const
{
    if (!m_storage) Pending();
}

bool Texture::IsDecoded() const
{
    return !m_decode || m_storage || !m_pending.pixels.empty();
}

void Texture::ReduceForDraw(int reduction) const
{
    const int side = std::max(Width(), Height());
    if (!m_decode || side > kLargestReducedSide) return;
    reduction = std::clamp(reduction, 1, side);
    if (m_storage) {
        // Detail is only ever added once there is storage: held at 4, a request for 8 changes
        // nothing, while one for 2 decodes the image again.
        if (reduction >= m_reduction) return;
        // The same storage, which draw calls of this frame may already point at.
        Bitmap whole = m_decode();
        if (whole.size != m_size) return;
        m_storage->Replace(whole.FittedWithin(side / reduction));
        m_reduction = reduction;
        return;
    }
    if (reduction == 1 || Pending().pixels.empty()) return;
    // For an image 256 on its longer side, a reduction of 4 keeps 64. `m_size` stays whole, so
    // callers do not notice.
    m_pending = m_pending.FittedWithin(side / reduction);
    m_reduction = reduction;
}

Bitmap Texture::Pixels() const
{
    // Pixels that can be decoded again are not held for the asking, as the window's icon is.
    if (m_decode && (m_reduction > 1 || (!m_storage && m_pending.pixels.empty()))) {
        Bitmap whole = m_decode();
        return whole.size == m_size ? whole : Bitmap(m_size, kTransparent.To32());
    }
    if (m_storage) return m_storage->Read();
    return m_pending.pixels.empty() ? Bitmap(m_size, kTransparent.To32()) : m_pending;
}

void Texture::SetPixels(Bitmap bitmap)
{
    m_size = bitmap.size;
    m_pending = std::move(bitmap);
    m_decode = {};
    m_reduction = 1;
    // The new bitmap may have another size, so the storage is dropped rather than refilled.
    m_storage.reset();
    App().RequestDraw();
}

void Texture::FitWithin(int side)
{
    // `Pending` comes last because it decodes, which is wasted if an earlier test already ends the
    // call.
    if (m_storage || m_texels != Texels::Colors || std::max(Width(), Height()) <= side || Pending().pixels.empty())
        return;
    m_pending = m_pending.FittedWithin(side);
    m_size = m_pending.size;
    m_decode = {};
}

void Texture::HoldFor(int side)
{
    // For a `side` of 500, an image 1000 long is halved, but one 998 long is left alone, as its
    // half of 499 would be too small.
    if (m_storage || m_texels != Texels::Colors || side <= 0 || std::max(Width(), Height()) / 2 < side ||
        Pending().pixels.empty())
        return;
    m_pending = m_pending.HalvedFor(side);
    m_size = m_pending.size;
    m_decode = {};
}

void Texture::HoldWhole()
{
    App().RequestDraw();
    if (m_reduction > 1) {
        // `Pixels` decodes the whole image only while `m_decode` is set and the reduction is above
        // 1, so both are reset after it.
        Bitmap whole = Pixels();
        m_reduction = 1;
        if (m_storage)
            m_storage->Replace(std::move(whole));
        else
            m_pending = std::move(whole);
    }
    if (!m_storage && m_pending.pixels.empty()) m_pending = Pixels();
    m_decode = {};
}

void Texture::SetPatch(int x, int y, Bitmap patch)
{
    // Checked before anything is touched, so a patch that is refused leaves the texture as it was.
    if (x < 0 || y < 0 || x + patch.size.width > Width() || y + patch.size.height > Height())
        throw Error("ArgumentOutOfRange", "the patch does not lie inside the texture");
    HoldWhole();
    if (m_storage) return m_storage->Write(x, y, std::move(patch));
    for (int row = 0; row < patch.size.height; ++row)
        std::copy_n(&patch.At(0, row), patch.size.width, &m_pending.At(x, y + row));
}

std::vector<Color32> Texture::SwapPixels(std::span<const uint32_t> places, std::span<const Color32> colours)
{
    // Multiplied in 64 bits, since the product of two large sides may not fit an `int`.
    const auto area = static_cast<uint64_t>(Width()) * static_cast<uint64_t>(Height());
    if (places.size() != colours.size() || std::ranges::any_of(places, [&](uint32_t place) { return place >= area; }))
        throw Error("ArgumentOutOfRange", "the pixels do not lie inside the texture");
    HoldWhole();
    // Once drawn, the pixels live on the graphics card, and are read back and sent again whole.
    Bitmap drawn = m_storage ? m_storage->Read() : Bitmap{};
    Bitmap& pixels = m_storage ? drawn : m_pending;
    std::vector<Color32> was;
    was.reserve(places.size());
    // If a place occurs twice, its last colour stays, and the second value given back is the first
    // colour written.
    for (size_t index = 0; index < places.size(); ++index)
        was.push_back(std::exchange(pixels.pixels[places[index]], colours[index]));
    if (m_storage) m_storage->Replace(std::move(drawn));
    return was;
}

} // namespace Engine
