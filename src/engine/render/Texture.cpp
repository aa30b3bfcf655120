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

} // namespace Engine
