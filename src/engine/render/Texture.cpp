#include "engine/render/Texture.h"

#include "engine/core/Application.h"

namespace Engine {

Texture::Texture(Bitmap bitmap) : m_size(bitmap.size), m_pending(std::move(bitmap)) {}

Texture::~Texture() = default;

Bitmap Texture::Pixels() const
{
    return m_pending;
}

void Texture::SetPixels(Bitmap bitmap)
{
    m_size = bitmap.size;
    m_pending = std::move(bitmap);
    App().RequestDraw();
}

void Texture::SetPatch(int x, int y, Bitmap patch)
{
    if (m_pending.pixels.empty()) m_pending = Bitmap(m_size, kTransparent.To32());
    for (int row = 0; row < patch.size.height; ++row)
        std::copy_n(&patch.At(0, row), patch.size.width, &m_pending.At(x, y + row));
}

} // namespace Engine
