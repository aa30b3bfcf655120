#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A corner radius that makes a circle or a pill of any rectangle.
inline constexpr float kFullyRound = 1e6f;

struct Shadow {
    Color color = kTransparent;
    float blur = 0;
    Vec2 offset;
};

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
    float FillAmount() const;
    void SetFillAmount(float amount);

protected:
    void BuildMesh(Mesh& mesh) override;
};

} // namespace Engine
