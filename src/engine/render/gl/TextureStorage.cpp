#include "engine/render/gl/TextureStorage.h"

#include "engine/core/Application.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

/// True when every pixel is opaque.
bool Premultiply(std::vector<Color32>& pixels)
{
    bool isOpaque = true;
    for (Color32 *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const unsigned alpha = pixel->a;
        if (alpha == 255) continue;
        isOpaque = false;
        pixel->r = static_cast<uint8_t>((pixel->r * alpha + 127) / 255);
        pixel->g = static_cast<uint8_t>((pixel->g * alpha + 127) / 255);
        pixel->b = static_cast<uint8_t>((pixel->b * alpha + 127) / 255);
    }
    return isOpaque;
}

void Unpremultiply(std::vector<Color32>& pixels)
{
    for (Color32& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
}

} // namespace

TextureStorage& TextureStorage::Of(const Texture& texture)
{
    if (!texture.m_storage) {
        GlContext::Require();
        texture.m_storage =
            std::make_shared<TextureStorage>(texture.m_size, std::exchange(texture.m_pending, {}).pixels);
    }
    return *texture.m_storage;
}

TextureStorage::TextureStorage(PixelSize size, std::vector<Color32> pixels)
    : m_size(size), m_application(App()), m_isOpaque(!pixels.empty() && Premultiply(pixels))
{
    MarkChanged();
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
        pixels.empty() ? nullptr : pixels.data());
    if (!pixels.empty()) return;
    BindFramebuffer();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

TextureStorage::~TextureStorage()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
    if (m_application) m_application->RequestDraw();
}

Bitmap TextureStorage::Read()
{
    Bitmap bitmap(m_size);
    BindFramebuffer();
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (!m_isOpaque) Unpremultiply(bitmap.pixels);
    return bitmap;
}

void TextureStorage::Write(int x, int y, Bitmap patch)
{
    m_isOpaque = Premultiply(patch.pixels) && m_isOpaque;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, x, y, patch.size.width, patch.size.height, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.data());
    MarkChanged();
}

void TextureStorage::BindAsSource(bool needsMipmaps)
{
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (needsMipmaps && !std::exchange(m_hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStorage::BindAsTarget(bool willBeOpaque)
{
    BindFramebuffer();
    m_isOpaque = willBeOpaque;
    MarkChanged();
}

void TextureStorage::BindFramebuffer()
{
    const bool isNew = m_framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
}

void TextureStorage::MarkChanged()
{
    m_revision = GlContext::NextRevision();
    m_hasMipmaps = false;
}

} // namespace Engine
