#include "engine/render/gl/TextureStorage.h"

#include "engine/core/Application.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

#include <array>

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

GLuint NewTexture(PixelSize size)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

/// The last two large textures that were let go, kept for the next of their size. One picture's lines and art follow
/// another's, and fresh memory for them takes longer than decoding them does. They last as long as the context.
class Spares {
public:
    static Spares& Get()
    {
        static Spares spares;
        return spares;
    }

    /// 0 when there is none. Spares of another size make way for the new texture.
    GLuint Take(PixelSize size)
    {
        if (!IsLarge(size)) return 0;
        ChangeTo(size);
        for (GLuint& texture : m_textures)
            if (texture != 0) return std::exchange(texture, 0);
        return 0;
    }

    void KeepOrDelete(GLuint texture, PixelSize size)
    {
        if (IsLarge(size)) {
            ChangeTo(size);
            std::swap(texture, m_textures[m_textures[0] == 0 ? 0 : 1]);
        }
        glDeleteTextures(1, &texture);
    }

private:
    static bool IsLarge(PixelSize size) { return size.width > 1024 && size.height > 1024; }

    void ChangeTo(PixelSize size)
    {
        if (std::exchange(m_size, size) == size) return;
        glDeleteTextures(2, m_textures.data());
        m_textures = {};
    }

    PixelSize m_size;
    std::array<GLuint, 2> m_textures{};
};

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
    m_texture = Spares::Get().Take(size);
    if (m_texture == 0) m_texture = NewTexture(size);
    if (!pixels.empty()) {
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    BindFramebuffer();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

TextureStorage::~TextureStorage()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    Spares::Get().KeepOrDelete(m_texture, m_size);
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
