#include "engine/render/Texture.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/gl/TextureStorage.h"

#include <atomic>

namespace Engine {

namespace {

std::atomic<int> liveTextures = 0;

} // namespace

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
    if (!m_decode) return m_pending;
    Bitmap decoded = std::exchange(m_decode, {})();
    if (decoded.size == m_size) m_pending = std::move(decoded);
    return m_pending;
}

Bitmap Texture::Pixels() const
{
    if (m_storage) return m_storage->Read();
    return Pending().pixels.empty() ? Bitmap(m_size, kTransparent.To32()) : m_pending;
}

void Texture::SetPixels(Bitmap bitmap)
{
    m_size = bitmap.size;
    m_pending = std::move(bitmap);
    m_decode = {};
    m_storage.reset();
    App().RequestDraw();
}

void Texture::FitWithin(int side)
{
    if (m_storage || m_texels != Texels::Colors || std::max(Width(), Height()) <= side || Pending().pixels.empty())
        return;
    m_pending = m_pending.FittedWithin(side);
    m_size = m_pending.size;
}

void Texture::SetPatch(int x, int y, Bitmap patch)
{
    if (x < 0 || y < 0 || x + patch.size.width > Width() || y + patch.size.height > Height())
        throw Error("ArgumentOutOfRange", "the patch does not lie inside the texture");
    App().RequestDraw();
    if (m_storage) return m_storage->Write(x, y, std::move(patch));
    if (Pending().pixels.empty()) m_pending = Pixels();
    for (int row = 0; row < patch.size.height; ++row)
        std::copy_n(&patch.At(0, row), patch.size.width, &m_pending.At(x, y + row));
}

} // namespace Engine
