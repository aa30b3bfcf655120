#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace Engine {

class Application;

/// A texture's pixels on the graphics card, where their alpha is premultiplied so that filtering leaves no dark
/// fringes. Pixels that are all black or all white but for their alpha, as line art is, keep only the alpha, and opaque
/// greys, as a picture's plain thumbnail is, only their level: a quarter of the memory, which reads the same to every
/// shader. Its texture owns it.
class TextureStorage {
public:
    /// Moves the pixels there the first time.
    static TextureStorage& Of(const Texture& texture);

    /// Clear when there are no pixels.
    TextureStorage(PixelSize size, std::vector<Color32> pixels, Texels texels = Texels::Colors);
    TextureStorage(const TextureStorage&) = delete;
    ~TextureStorage();

    bool IsOpaque() const { return m_isOpaque; }
    uint64_t Revision() const { return m_revision; }

    Bitmap Read();
    void Write(int x, int y, Bitmap patch);
    /// Other pixels, of any size, in the same storage.
    void Replace(Bitmap bitmap);

    /// Mipmaps are only made once they are needed.
    void BindAsSource(bool needsMipmaps);
    /// The caller is about to replace all the pixels.
    void BindAsTarget(bool willBeOpaque);

    /// Only the alpha, or the level of grey, is held.
    bool IsOneChannel() const { return m_ink != Ink::None; }
    Texels GetTexels() const { return m_texels; }

private:
    /// The colour of every pixel of a texture that holds only alpha, or that it holds only levels of grey.
    enum class Ink { None, Black, White, Grey };

    void Upload(std::vector<Color32> pixels);
    /// Makes room for pixels of any colour.
    void Widen();
    void BindFramebuffer();
    void MarkChanged();

    PixelSize m_size;
    Ref<Application> m_application;
    uint64_t m_revision = 0;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    Texels m_texels = Texels::Colors;
    Ink m_ink = Ink::None;
    bool m_isOpaque = false;
    bool m_hasMipmaps = false;
};

} // namespace Engine
