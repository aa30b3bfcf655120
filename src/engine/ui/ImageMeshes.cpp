/*
 * Cuts an image's meshes out of a rectangle that has a uv rectangle stretched over it. Parts and
 * sectors take their uv from the position of each corner, so the texture stays put as the shape
 * changes. Slicing cuts the rectangle and the texture separately, which lets the borders keep
 * their size.
 */
#include "engine/ui/ImageMeshes.h"

#include <array>

namespace Engine {

namespace {

using Cuts = std::array<float, 4>;

// The edges of three strips: 0 and 100 with borders of 10 and 20 give 0, 10, 80 and 100.
Cuts Cut(float start, float length, float before, float after)
{
    return {start, start + before, start + length - after, start + length};
}

/// Where a ray from the middle leaves a square that reaches from -1 to 1.
Vec2 OnSquare(float turns)
{
    // Sine for x and cosine for y start at the top and run clockwise. Dividing by the larger part
    // moves the point out to the edge: 0.125 turns give the corner (1, 1).
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

Vec2 TexturedRect::UvAt(Vec2 point) const
{
    // A point outside the rectangle is extrapolated, as happens with the margin of a sector.
    return uv.Min() + uv.Size() * Vec2((point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height);
}

void TexturedRect::AddPart(Mesh& mesh, const Rect& part) const
{
    mesh.AddQuad(part, {}, Rect::Between(UvAt(part.Min()), UvAt(part.Max())));
}

void TexturedRect::AddSector(Mesh& mesh, float amount, float margin) const
{
    const auto add = [&](Vec2 onSquare) {
        const Vec2 point = rect.Center() + onSquare * rect.Grown(margin).Size() / 2;
        mesh.vertices.push_back({point, UvAt(point)});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    const uint32_t middle = add({});
    add(OnSquare(0));
    // Stopping at the corners keeps the fan's edge on the square: an amount of 0.3 gives triangles
    // that end at 0.125 and 0.3.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const uint32_t next = add(OnSquare(std::min(corner, amount)));
        mesh.AddTriangle(middle, next - 1, next);
        if (corner >= amount) break;
    }
}

void TexturedRect::AddSliced(Mesh& mesh, const Insets& borders, Vec2 textureSize) const
{
    const Vec2 total = borders.Total();
    // One factor for both axes keeps the corners in proportion. Borders of 30 and 30 in a width of
    // 40 shrink to 20 each and leave the middle strip empty.
    const float fit = std::min({1.0f, rect.width / std::max(total.x, 1.0f), rect.height / std::max(total.y, 1.0f)});
    const Cuts x = Cut(rect.x, rect.width, borders.left * fit, borders.right * fit);
    const Cuts y = Cut(rect.y, rect.height, borders.bottom * fit, borders.top * fit);
    // Not scaled by `fit`: a shrunken border still shows all of its pixels.
    const Cuts u = Cut(uv.x, uv.width, borders.left / textureSize.x, borders.right / textureSize.x);
    const Cuts v = Cut(uv.y, uv.height, borders.bottom / textureSize.y, borders.top / textureSize.y);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            mesh.AddQuad(Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]}), {},
                Rect::Between({u[column], v[row]}, {u[column + 1], v[row + 1]}));
}

} // namespace Engine
