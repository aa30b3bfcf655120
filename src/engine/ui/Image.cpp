/*
 * Turns an image's settings into a mesh and an appearance. Setters that affect the geometry
 * rebuild the mesh when the value really changes, while a shadow needs just a redraw. `BuildMesh`
 * chooses between a sector, nine slices and a single quad. Corners and outlines are left out of
 * the mesh and go to the renderer as a contour.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageMeshes.h"

namespace Engine {

Image::Image(Ref<Texture> texture) : m_needsTexture(true)
{
    SetTexture(std::move(texture));
}

template <class T>
void Image::SetMeshProperty(T& property, T value)
{
    if (std::exchange(property, value) != value) InvalidateMesh();
}

void Image::SetNativeSize()
{
    if (const Ref<Texture> texture = GetTexture()) GetNode().SetSize(texture->Size().AsVec2());
}

void Image::SetKeepsAspect(bool keepsAspect)
{
    SetMeshProperty(m_keepsAspect, keepsAspect);
}

void Image::SetUvRect(Rect uv)
{
    SetMeshProperty(m_uv, uv);
}

void Image::SetSlices(Insets borders)
{
    SetMeshProperty(m_slices, borders);
}

void Image::SetTileSize(Vec2 size)
{
    SetMeshProperty(m_tileSize, size);
}

void Image::SetCornerRadius(float radius)
{
    SetMeshProperty(m_cornerRadius, radius);
}

void Image::SetOutlineWidth(float width)
{
    SetMeshProperty(m_outlineWidth, width);
}

void Image::SetShadow(Shadow shadow)
{
    m_shadow = shadow;
    RequestDraw();
}

void Image::SetFill(Fill fill)
{
    SetMeshProperty(m_fill, fill);
}

void Image::SetFillAmount(float amount)
{
    // The comparison also turns a NaN into 0.
    SetMeshProperty(m_fillAmount, amount > 0 ? Clamp01(amount) : 0);
}

bool Image::LacksTexture() const
{
    // The base class misses only a texture that was given and lost; an image made for a texture
    // misses one that has not come yet as well.
    return m_needsTexture ? !GetTexture() : Graphic::LacksTexture();
}

Appearance Image::PrepareToDraw(PixelDensity /*density*/)
{
    // The contour of a rounded bar follows the fill, which rounds the moving end too. In other
    // cases it stays on the whole frame, and a partial fill cuts through it.
    return {.tint = GetColor(),
        .contour = Contour{IsRoundedBar() ? FilledPart() : Frame(), m_cornerRadius, m_outlineWidth, m_shadow},
        .repeatsTexture = m_tileSize != Vec2()};
}

void Image::BuildMesh(Mesh& mesh)
{
    const TexturedRect whole{Frame(), FrameUv()};
    // `UvAt` divides by the width and height, so an empty frame must not get further.
    if (whole.rect.IsEmpty() || m_fillAmount == 0) return;
    // A full radial fill is built like the others. Slices are laid over the filled part with the
    // whole `m_uv`, which keeps the borders at both ends, while a plain quad shows just the
    // matching share of the texture.
    if (m_fill == Fill::Radial && m_fillAmount < 1)
        whole.AddSector(mesh, m_fillAmount, m_cornerRadius > 0 ? 1 : 0);
    else if (m_slices != Insets() && GetTexture())
        TexturedRect{FilledPart(), m_uv}.AddSliced(mesh, m_slices, GetTexture()->Size().AsVec2());
    else
        whole.AddPart(mesh, FilledPart());
}

Rect Image::Frame() const
{
    const Rect rect = GetNode().LocalRect();
    if (!m_keepsAspect || !GetTexture()) return rect;
    // A negative uv size mirrors the texture, but leaves its proportions as they are.
    const Vec2 shown = GetTexture()->Size().AsVec2() * Vec2(std::abs(m_uv.width), std::abs(m_uv.height));
    // The smaller ratio fits both sides: a 200 by 100 texture in a 100 by 100 rectangle becomes
    // 100 by 50, centred.
    const Vec2 size = shown * std::min(rect.width / shown.x, rect.height / shown.y);
    return Rect::Between(rect.Center() - size / 2, rect.Center() + size / 2);
}

Rect Image::FrameUv() const
{
    if (m_tileSize.x <= 0 || m_tileSize.y <= 0) return m_uv;
    const Rect frame = Frame();
    // A frame 300 wide with tiles of 100 gets a uv width of 3, so three copies.
    return {m_uv.x, m_uv.y, frame.width / m_tileSize.x, frame.height / m_tileSize.y};
}

Rect Image::FilledPart() const
{
    Rect part = Frame();
    if (m_fill == Fill::Radial || m_fillAmount == 1) return part;
    const bool isHorizontal = m_fill == Fill::Horizontal;
    float& length = isHorizontal ? part.width : part.height;
    float& thickness = isHorizontal ? part.height : part.width;
    length *= m_fillAmount;
    if (IsRoundedBar()) {
        // A bar shorter than its two round ends gets thinner too, and so stays inside its track.
        const float excess = std::max(std::min(2 * m_cornerRadius, thickness) - length, 0.0f);
        // With a radius of 10, a bar 20 thick and filled to a length of 8 has an excess of 12: it
        // becomes 8 thick and moves in by 6.
        thickness -= excess;
        (isHorizontal ? part.y : part.x) += excess / 2;
    }
    return part;
}

bool Image::IsRoundedBar() const
{
    return m_cornerRadius > 0 && m_outlineWidth == 0 && m_fill != Fill::Radial;
}

} // namespace Engine
