#include "engine/render/gl/TextureStorage.h"

#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <memory>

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

/// The one colour that every visible pixel has, if it is black or white and some pixels are not opaque, and then their
/// alphas; or if every pixel is an opaque grey, their levels. The bytes are gathered as the pixels are looked at.
template <class Ink>
Ink InkOf(const std::vector<Color32>& pixels, std::unique_ptr<uint8_t[]>& bytes)
{
    // Looked at in runs, so that art in colour is soon told apart, having touched little of the room for bytes.
    constexpr size_t kRun = 4096;
    bytes = std::make_unique_for_overwrite<uint8_t[]>(pixels.size());
    unsigned any = 0;
    unsigned every = 255;
    unsigned opaque = 255;
    bool isGrey = true;
    for (size_t start = 0; start < pixels.size() && (any == 0 || every == 255 || isGrey); start += kRun) {
        const size_t end = std::min(pixels.size(), start + kRun);
        for (size_t i = start; i < end; ++i) {
            const Color32 pixel = pixels[i];
            const unsigned clear = pixel.a == 0 ? 255 : 0;
            any |= (pixel.r | pixel.g | pixel.b) & ~clear;
            every &= (pixel.r & pixel.g & pixel.b) | clear;
            opaque &= pixel.a;
            isGrey &= (pixel.a == 255) & (pixel.r == pixel.g) & (pixel.g == pixel.b);
            bytes[i] = pixel.a;
        }
    }
    if (!pixels.empty() && isGrey) {
        for (size_t i = 0; i < pixels.size(); ++i)
            bytes[i] = pixels[i].r;
        return Ink::Grey;
    }
    const Ink ink = pixels.empty() || opaque == 255 ? Ink::None
        : any == 0                                  ? Ink::Black
        : every == 255                              ? Ink::White
                                                    : Ink::None;
    if (ink == Ink::None) bytes.reset();
    return ink;
}

/// What a texel holds on the graphics card. Line art's single channel is swizzled, so data of one byte is kept apart
/// from it.
enum class Format { Rgba, OneChannel, Bytes, Pairs };

GLenum ChannelsOf(Texels texels)
{
    return texels == Texels::DataPairs ? GL_RG : GL_RED;
}

/// Rows of single bytes or of pairs are packed tight.
void UploadPacked(PixelSize size, int x, int y, GLenum channels, const uint8_t* bytes)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, channels, GL_UNSIGNED_BYTE, bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Their red, or red and green.
void UploadPacked(PixelSize size, int x, int y, Texels texels, const std::vector<Color32>& pixels)
{
    const bool isPair = texels == Texels::DataPairs;
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * (isPair ? 2 : 1));
    for (const Color32 pixel : pixels) {
        bytes.push_back(pixel.r);
        if (isPair) bytes.push_back(pixel.g);
    }
    UploadPacked(size, x, y, ChannelsOf(texels), bytes.data());
}

GLuint NewTexture(PixelSize size, Format format)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    switch (format) {
    case Format::OneChannel:
    case Format::Bytes:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        break;
    case Format::Pairs:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, size.width, size.height, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
        break;
    case Format::Rgba:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        break;
    }
    return texture;
}

/// The last two large textures that were let go, kept for the next of their size and kind. One picture's lines and
/// art follow another's, and fresh memory for them takes longer than decoding them does. They last as long as the
/// context.
class Spares {
public:
    static Spares& Get()
    {
        static Spares spares;
        return spares;
    }

    /// 0 when there is none. Spares of another size make way for the new texture.
    GLuint Take(PixelSize size, Format format)
    {
        if (!IsLarge(size)) return 0;
        ChangeTo(size);
        for (Spare& spare : m_spares)
            if (spare.texture != 0 && spare.format == format) return std::exchange(spare.texture, 0);
        return 0;
    }

    void KeepOrDelete(GLuint texture, PixelSize size, Format format)
    {
        if (IsLarge(size)) {
            ChangeTo(size);
            Spare kept{texture, format};
            std::swap(kept, m_spares[m_spares[0].texture == 0 ? 0 : 1]);
            texture = kept.texture;
        }
        glDeleteTextures(1, &texture);
    }

    static bool IsLarge(PixelSize size) { return size.width > 1024 && size.height > 1024; }

private:
    struct Spare {
        GLuint texture = 0;
        Format format = Format::Rgba;
    };

    void ChangeTo(PixelSize size)
    {
        if (std::exchange(m_size, size) == size) return;
        for (Spare& spare : m_spares)
            glDeleteTextures(1, &spare.texture);
        m_spares = {};
    }

    PixelSize m_size;
    std::array<Spare, 2> m_spares{};
};

Format FormatOf(const TextureStorage& storage)
{
    if (storage.GetTexels() == Texels::DataPairs) return Format::Pairs;
    if (storage.GetTexels() == Texels::DataBytes) return Format::Bytes;
    return storage.IsOneChannel() ? Format::OneChannel : Format::Rgba;
}

} // namespace

TextureStorage& TextureStorage::Of(const Texture& texture)
{
    if (!texture.m_storage) {
        GlContext::Require();
        Bitmap pending = std::exchange(texture.Pending(), {});
        const PixelSize size = pending.pixels.empty() ? texture.m_size : pending.size;
        texture.m_storage = std::make_shared<TextureStorage>(size, std::move(pending.pixels), texture.m_texels);
    }
    return *texture.m_storage;
}

TextureStorage::TextureStorage(PixelSize size, std::vector<Color32> pixels, Texels texels)
    : m_size(size), m_application(App()), m_texels(texels)
{
    MarkChanged();
    if (!pixels.empty()) {
        Upload(std::move(pixels));
        return;
    }
    m_texture = Spares::Get().Take(size, FormatOf(*this));
    if (m_texture == 0) m_texture = NewTexture(size, FormatOf(*this));
    BindFramebuffer();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

TextureStorage::~TextureStorage()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    Spares::Get().KeepOrDelete(m_texture, m_size, FormatOf(*this));
    if (m_application) m_application->RequestDraw();
}

void TextureStorage::Upload(std::vector<Color32> pixels)
{
    // A large image is a picture or a screen opening, and what was decoded or built for it is garbage now.
    if (Spares::IsLarge(m_size)) GiveMemoryBack();
    std::unique_ptr<uint8_t[]> alphas;
    if (m_texels == Texels::Colors) {
        m_ink = InkOf<Ink>(pixels, alphas);
        m_isOpaque = m_ink == Ink::Grey || (!IsOneChannel() && Premultiply(pixels));
    }
    m_texture = Spares::Get().Take(m_size, FormatOf(*this));
    if (m_texture == 0) m_texture = NewTexture(m_size, FormatOf(*this));
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (BytesPerTexel(m_texels) < 4) {
        UploadPacked(m_size, 0, 0, m_texels, pixels);
        return;
    }
    if (!IsOneChannel()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // Premultiplied, a black pixel is (0, 0, 0, a), a white one (a, a, a, a) and an opaque grey (l, l, l, 1).
    const GLint colour = m_ink == Ink::Black ? GL_ZERO : GL_RED;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, m_ink == Ink::Grey ? GL_ONE : GL_RED);
    UploadPacked(m_size, 0, 0, GL_RED, alphas.get());
}

void TextureStorage::Replace(Bitmap bitmap)
{
    glDeleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
    Spares::Get().KeepOrDelete(m_texture, m_size, FormatOf(*this));
    m_texture = 0;
    m_size = bitmap.size;
    m_ink = Ink::None;
    m_hasMipmaps = false;
    MarkChanged();
    Upload(std::move(bitmap.pixels));
}

void TextureStorage::Widen()
{
    if (!IsOneChannel()) return;
    Bitmap bitmap = Read();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
    m_framebuffer = 0;
    m_texture = NewTexture(m_size, Format::Rgba);
    m_ink = Ink::None;
    m_isOpaque = Premultiply(bitmap.pixels);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    MarkChanged();
}

Bitmap TextureStorage::Read()
{
    Bitmap bitmap(m_size);
    BindFramebuffer();
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (m_ink == Ink::Grey) {
        // The framebuffer shows the channel in red, unswizzled.
        for (Color32& pixel : bitmap.pixels)
            pixel = {pixel.r, pixel.r, pixel.r, 255};
    } else if (IsOneChannel()) {
        const uint8_t colour = m_ink == Ink::White ? 255 : 0;
        for (Color32& pixel : bitmap.pixels)
            pixel = pixel.r == 0 ? Color32{0, 0, 0, 0} : Color32{colour, colour, colour, pixel.r};
    } else if (!m_isOpaque && m_texels == Texels::Colors) {
        Unpremultiply(bitmap.pixels);
    }
    return bitmap;
}

void TextureStorage::Write(int x, int y, Bitmap patch)
{
    std::unique_ptr<uint8_t[]> alphas;
    if (IsOneChannel() && InkOf<Ink>(patch.pixels, alphas) != m_ink) Widen();
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (BytesPerTexel(m_texels) < 4) {
        UploadPacked(patch.size, x, y, m_texels, patch.pixels);
    } else if (m_texels == Texels::Data) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.size.width, patch.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
            patch.pixels.data());
    } else if (IsOneChannel()) {
        UploadPacked(patch.size, x, y, GL_RED, alphas.get());
    } else {
        m_isOpaque = Premultiply(patch.pixels) && m_isOpaque;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.size.width, patch.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
            patch.pixels.data());
    }
    MarkChanged();
}

void TextureStorage::BindAsSource(bool needsMipmaps)
{
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (needsMipmaps && !std::exchange(m_hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStorage::BindAsTarget(bool willBeOpaque)
{
    Widen();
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
