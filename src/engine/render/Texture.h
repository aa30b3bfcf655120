#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"

namespace Engine {

/// What the renderer keeps of a texture; its business alone.
class TextureStorage;

/// An image that can be drawn. Its bundle owns it, or whoever made it; graphics hold a `Ref`, and draw nothing once it
/// is gone. It needs no OpenGL until it is first drawn, and from then on its pixels live only there.
class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap);
    ~Texture() override;

    PixelSize Size() const { return m_size; }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }

    /// A copy, read back if need be.
    Bitmap Pixels() const;
    void SetPixels(Bitmap bitmap);

    /// Coordinates beyond 0 and 1 wrap around instead of clamping.
    void SetRepeating(bool isRepeating) { m_isRepeating = isRepeating; }

private:
    friend class TextureStorage;

    PixelSize m_size;
    mutable Bitmap m_pending;
    mutable std::shared_ptr<TextureStorage> m_storage;
    bool m_isRepeating = false;
};

} // namespace Engine
