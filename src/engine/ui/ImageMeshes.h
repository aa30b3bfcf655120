#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A rectangle with a part of a texture stretched over it, from which an image's meshes are cut.
struct TexturedRect {
    Vec2 UvAt(Vec2 point) const;

    /// A quad over `part` of it.
    void AddPart(Mesh& mesh, const Rect& part) const;
    /// This share of a turn, clockwise from the top, reaching `margin` beyond the edges.
    void AddSector(Mesh& mesh, float amount, float margin) const;
    /// Nine quads. The borders are in the texture's pixels, and give way together when they do not fit.
    void AddSliced(Mesh& mesh, const Insets& borders, Vec2 textureSize) const;

    Rect rect;
    Rect uv;
};

} // namespace Engine
