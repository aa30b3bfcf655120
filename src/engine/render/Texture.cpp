#include "engine/render/Texture.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/gl/TextureStorage.h"

#include <atomic>

namespace Engine {

namespace {

std::atomic<int> liveTextures = 0;

} // namespace

Texture::Texture(Bitmap bitmap, Texels texels) : Texture(bitmap.size)
{
    m_pending = std::move(bitmap);
    m_texels = texels;
}

Texture::Texture(PixelSize size, std::vector<uint8_t> bytes, Texels texels) : Texture(size)
{
    if (BytesPerTexel(texels) == 4 ||
        bytes.size() != static_cast<size_t>(BytesPerTexel(texels)) * size.width * size.height)
        throw Error("ArgumentOutOfRange", "the bytes do not make texels of that kind and that size");
    m_pendingBytes = std::move(bytes);
    m_texels = texels;
}

Texture::Texture(PixelSize size) : m_size(size)
{
    ++liveTextures;
}

Texture::~Texture()
{
    --liveTextures;
}

int Texture::LiveCount()
{
    return liveTextures;
}

Bitmap Texture::Pixels() const
{
    if (m_storage) return m_storage->Read();
    if (!m_pendingBytes.empty()) {
        // As the graphics card reads them back: red, green, no blue and opaque.
        Bitmap bitmap(m_size, {0, 0, 0, 255});
        const size_t step = BytesPerTexel(m_texels);
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
            bitmap.pixels[i].r = m_pendingBytes[i * step];
            if (step == 2) bitmap.pixels[i].g = m_pendingBytes[i * step + 1];
        }
        return bitmap;
    }
    return m_pending.pixels.empty() ? Bitmap(m_size, kTransparent.To32()) : m_pending;
}

void Texture::SetPixels(Bitmap bitmap)
{
    m_size = bitmap.size;
    m_pending = std::move(bitmap);
    m_storage.reset();
    App().RequestDraw();
}

void Texture::FitWithin(int side)
{
    if (m_storage || m_texels != Texels::Colors || m_pending.pixels.empty() || std::max(Width(), Height()) <= side)
        return;
    m_pending = m_pending.FittedWithin(side);
    m_size = m_pending.size;
}

void Texture::SetPatch(int x, int y, Bitmap patch)
{
    if (x < 0 || y < 0 || x + patch.size.width > Width() || y + patch.size.height > Height())
        throw Error("ArgumentOutOfRange", "the patch does not lie inside the texture");
    App().RequestDraw();
    // Bytes of data are only held as bytes.
    if (BytesPerTexel(m_texels) < 4) TextureStorage::Of(*this);
    if (m_storage) return m_storage->Write(x, y, std::move(patch));
    if (m_pending.pixels.empty()) m_pending = Pixels();
    for (int row = 0; row < patch.size.height; ++row)
        std::copy_n(&patch.At(0, row), patch.size.width, &m_pending.At(x, y + row));
}

} // namespace Engine
