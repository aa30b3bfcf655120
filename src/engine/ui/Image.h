#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A corner radius that makes a circle or a pill of any rectangle.
inline constexpr float kFullyRound = 1e6f;

/// A texture, or without one a plain shape, over its node's rectangle. Rounded edges are smooth at any scale.
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    Image() = default;
    /// Until it has a texture, and once that is gone, such an image draws nothing instead of a plain shape.
    explicit Image(Ref<Texture> texture);

    /// Gives the node the texture's size, a unit a pixel.
    void SetNativeSize();
    /// The texture is fitted inside the rectangle instead of being stretched.
    void SetKeepsAspect(bool keepsAspect);
    /// The part of the texture that is shown.
    void SetUvRect(Rect uv);
    /// These margins of the texture, in its pixels, keep their size.
    void SetSlices(Insets borders);
    /// The texture repeats, each copy this large.
    void SetTileSize(Vec2 size);

    void SetCornerRadius(float radius);
    /// Only a band this wide along the edge is drawn: a frame, or a ring. 0 for all of it.
    void SetOutlineWidth(float width);
    /// Drawn under the shape, and fading with it.
    void SetShadow(Shadow shadow);

    /// From the left, from the bottom, or clockwise from the top. A rounded bar keeps its rounded end.
    void SetFill(Fill fill);
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    Appearance PrepareToDraw(PixelDensity density) override;
    bool LacksTexture() const override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    template <class T>
    void SetMeshProperty(T& property, T value);

    /// The node's rectangle, or the part of it that a texture keeping its aspect takes.
    Rect Frame() const;
    Rect FrameUv() const;
    /// What a horizontal or vertical fill leaves of the frame.
    Rect FilledPart() const;
    bool IsRoundedBar() const;

    Rect m_uv{0, 0, 1, 1};
    Insets m_slices;
    Vec2 m_tileSize;
    Shadow m_shadow;
    float m_cornerRadius = 0;
    float m_outlineWidth = 0;
    float m_fillAmount = 1;
    Fill m_fill = Fill::Horizontal;
    bool m_keepsAspect = false;
    bool m_needsTexture = false;
};

} // namespace Engine
