/*
 * Builds the shape from a left, a middle and a right quad, and a fan of triangles in each corner.
 * The texture coordinates are set last, in one pass over all the vertices.
 */
#include "ui/widgets/images/UIRoundRawImage.h"

namespace Palwick {

void UIRoundRawImage::BuildMesh(Mesh& mesh)
{
    const Rect rect = GetNode().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    // The floor of 2 caps the radius at half the width, where the middle quad has no width left. A
    // width of 200 gives 20 for an `m_radius` of 10.
    const float radius = rect.width / std::max(m_radius, 2.0f);
    const Vec2 min = rect.Min() + Vec2(radius, radius);
    const Vec2 max = rect.Max() - Vec2(radius, radius);

    mesh.AddQuad(Rect::Between({rect.x, min.y}, {min.x, max.y}), {});
    mesh.AddQuad(Rect::Between({min.x, rect.y}, {max.x, rect.Max().y}), {});
    mesh.AddQuad(Rect::Between({max.x, min.y}, {rect.Max().x, max.y}), {});
    // Each start angle opens a quarter turn that faces away from the middle: from pi the arc runs
    // through the quadrant where x and y are both below the centre.
    AddCorner(mesh, min, radius, kPi);
    AddCorner(mesh, {min.x, max.y}, radius, kPi / 2);
    AddCorner(mesh, max, radius, 0);
    AddCorner(mesh, {max.x, min.y}, radius, 3 * kPi / 2);

    // Coordinates follow the position in the whole rectangle, so the corners cut the picture and
    // don't distort it.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = (vertex.position - rect.Min()) * Vec2(1 / rect.width, 1 / rect.height);
}

void UIRoundRawImage::AddCorner(Mesh& mesh, Vec2 center, float radius, float startAngle) const
{
    const auto hub = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.emplace_back().position = center;
    // n pieces need n + 1 points, hence `<=`. Point i sits at `hub + i + 1`, so each triangle
    // joins the hub to the previous point and this one.
    for (int i = 0; i <= m_triangleNum; ++i) {
        const float angle = startAngle + kPi / 2 * static_cast<float>(i) / static_cast<float>(m_triangleNum);
        mesh.vertices.emplace_back().position = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
        if (i > 0) mesh.AddTriangle(hub, hub + i, hub + i + 1);
    }
}

} // namespace Palwick
