/*
 * Appends a rectangle as four corner vertices and two triangles that share its diagonal.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::AddQuad(const Rect& rect, Color32 color, const Rect& uv)
{
    // Indices go on from the vertices already there: after 4 of them, the triangles are 4, 5, 6
    // and 6, 7, 4.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight})
        vertices.push_back({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace Engine
