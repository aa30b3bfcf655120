/*
 * Turns drawings into vertices, indices and calls at the end of a draw list. `Add` puts down a
 * shadow first and then the shape, either as a rim and an inside or as the mesh's own triangles.
 * Their vertices are brought to pixels here, so drawings with different transforms can share a
 * call, while a buffered mesh gets a call that carries its transform and tint. `Close` must follow
 * the indices it accounts for; it only ever extends the last call, which keeps the drawings in
 * order.
 */
#include "engine/render/Batcher.h"

#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/gl/TextureStorage.h"

namespace Engine {

namespace {

// In pixels.
constexpr float kEdgeSoftness = 1.2f;
constexpr float kThinnestSharpSide = 2;
constexpr float kSmallestSeparateArea = 48 * 48;
// Given as the outline's width when a contour is not hollow; in pixels, and far wider than a shape
// on a screen.
constexpr float kFilled = 1e6f;

/// How far a corner's arc lies inside its square along each axis, as a share of the radius.
constexpr float kArcInset = 0.3f;

float ScaleOf(const Affine& transform)
{
    // The determinant is the change in area, so its root evens out unequal axes: scales of 2 and 8
    // give 4. A mirrored transform has a negative one, hence the absolute value.
    return std::sqrt(std::abs(transform.Determinant()));
}

/// The length of a pixel in the node's units, along the axis on which it is longer.
float PixelOf(const Affine& transform)
{
    return 1 / std::min(transform.xAxis.Length(), transform.yAxis.Length());
}

float RadiusOf(const Contour& contour)
{
    // Half the shorter side is the most a corner can take: a radius of 30 on 100 by 40 becomes 20.
    return std::max(std::min({contour.cornerRadius, contour.rect.width / 2, contour.rect.height / 2}), 0.0f);
}

/// The rectangle that the contour's edge does not touch; empty when it is too small to be worth its own call.
Rect InsideOf(const Contour& contour, const Affine& toPixels)
{
    // The hole of an outline has corners rounder by less, its width being taken off the radius. A
    // filled 100 by 100 shape with radius 20, at one pixel a unit, is inset by 20 * 0.3 + 1 = 7,
    // which leaves 86 by 86, or 7396 pixels, well over the 2304 needed.
    const float innerRadius = std::max(RadiusOf(contour) - contour.outlineWidth, 0.0f);
    const Rect inside = contour.rect.Grown(-contour.outlineWidth - innerRadius * kArcInset - PixelOf(toPixels));
    const float area = inside.width * inside.height * std::abs(toPixels.Determinant());
    return inside.IsEmpty() || area < kSmallestSeparateArea ? Rect() : inside;
}

bool Touches(const Rect& clip, const Affine& toPixels, const Rect& rect)
{
    // The extra pixel keeps a shape whose soft edge alone reaches into the clip.
    return !toPixels.Bounds(rect).Grown(1).Intersection(clip).IsEmpty();
}

Rect BoundsOf(const Mesh& mesh)
{
    // The mesh must have at least one vertex.
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

/// The vertex that an upright quad has, or would have, at a point.
Vertex Interpolate(const std::vector<Vertex>& quad, Vec2 point)
{
    // Corners run bottom left, top left, top right, bottom right, as `AddFrame` lays them. The
    // quad needs width and height, or the divisions fail. A rim's outer corners lie beyond the
    // quad, so the shares can fall outside 0 to 1: one unit left of a quad 100 wide, `across` is
    // -0.01.
    const Vec2 origin = quad[0].position;
    const float across = (point.x - origin.x) / (quad[3].position.x - origin.x);
    const float up = (point.y - origin.y) / (quad[1].position.y - origin.y);
    const auto blend = [&](auto valueOf) {
        return Lerp(
            Lerp(valueOf(quad[0]), valueOf(quad[3]), across), Lerp(valueOf(quad[1]), valueOf(quad[2]), across), up);
    };
    return {point, blend([](const Vertex& corner) { return corner.uv; }),
        blend([](const Vertex& corner) { return Color::From(corner.color); }).To32()};
}

/// Takes a drawing's vertices into the batch.
class VertexMaker {
public:
    VertexMaker(const Affine& toPixels, Color tint) : m_toPixels(toPixels), m_tint(tint) {}

    VertexMaker& CutTo(const Contour& contour, float blur = 0)
    {
        m_scale = ScaleOf(m_toPixels);
        m_middle = contour.rect.Center();
        const float radius = RadiusOf(contour);
        // All in pixels: half the size of the rectangle between the corners' centres, then radius,
        // outline and softness. At scale 2, 100 by 40 with radius 10 gives (80, 20) and 20. A blur
        // of 4 gives a softness of 16, and none gives the least one, so an edge stays equally
        // sharp at any scale.
        m_shape = {(contour.rect.Size() / 2 - Vec2(radius, radius)) * m_scale, radius * m_scale,
            contour.outlineWidth > 0 ? contour.outlineWidth * m_scale : kFilled,
            std::max(2 * blur * m_scale, kEdgeSoftness)};
        return *this;
    }

    BatchVertex operator()(const Vertex& vertex) const
    {
        // The distance from the middle is scaled but not turned, so the shape can be measured
        // upright even when the drawing is rotated. The shape travels with each vertex, which lets
        // different contours share a call.
        return {m_toPixels * vertex.position, vertex.uv, (Color::From(vertex.color) * m_tint).To32(),
            (vertex.position - m_middle) * m_scale, m_shape};
    }

private:
    Affine m_toPixels;
    Color m_tint;
    Vec2 m_middle;
    float m_scale = 0;
    EdgeShape m_shape;
};

} // namespace

bool Drawing::IsWholeQuad() const
{
    const std::vector<Vertex>& quad = mesh->vertices;
    if (!contour || quad.size() != 4) return false;
    const Rect bounds = BoundsOf(*mesh);
    // The 0.01 lets rounding errors pass; an empty quad is refused because `Interpolate` divides
    // by its sides.
    return quad[0].position.x == quad[1].position.x && quad[0].position.y == quad[3].position.y && !bounds.IsEmpty() &&
        (bounds.Size() - contour->rect.Size()).Length() < 0.01f;
}

bool Drawing::IsOpaque() const
{
    return HasOpaqueLook() &&
        std::ranges::all_of(mesh->vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

bool Drawing::HasOpaqueLook() const
{
    // The vertices are left out, since a buffered mesh answers for its own through
    // `HasOpaqueVertices`.
    return tint.a >= 1 && state.shader != Shader::DistanceField && (!state.texture || state.texture->IsOpaque());
}

bool Drawing::NeedsEdge() const
{
    if (!contour) return false;
    if (contour->cornerRadius > 0 || contour->outlineWidth > 0) return true;
    const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    const float thinnestSide = std::min(contour->rect.width, contour->rect.height) * ScaleOf(toPixels);
    return (!isUpright || thinnestSide < kThinnestSharpSide) && IsWholeQuad();
}

void Batcher::Add(const Drawing& drawing)
{
    // Comes before the clip test, since a shadow can reach into the clip when its caster does not,
    // and before the shape, so as to lie beneath it.
    if (drawing.contour && drawing.contour->shadow.color.a > 0) AddShadow(drawing);
    if (!Touches(drawing.state.clip, drawing.toPixels, BoundsOf(*drawing.mesh))) return;
    if (drawing.NeedsEdge() && drawing.IsWholeQuad())
        AddRoundedQuad(drawing);
    else
        AddTriangles(drawing);
}

void Batcher::AddBuffered(const Drawing& drawing, MeshBuffer& buffer)
{
    if (!Touches(drawing.state.clip, drawing.toPixels, buffer.Bounds())) return;
    DrawState state = drawing.state;
    state.blends = !drawing.HasOpaqueLook() || !buffer.HasOpaqueVertices();
    // The call only points to the buffer, and no vertices or indices join the list.
    m_list.calls.push_back({.state = state,
        .buffer = &buffer,
        .bufferRevision = buffer.Revision(),
        .toPixels = drawing.toPixels,
        .tint = drawing.tint});
}

void Batcher::AddShadow(const Drawing& drawing)
{
    const Contour& caster = *drawing.contour;
    const Shadow& shadow = caster.shadow;
    // No outline is passed on, so a hollow caster throws a filled shadow. The radius is at least
    // the blur.
    const Contour cast{Rect::Between(caster.rect.Min() + shadow.offset, caster.rect.Max() + shadow.offset),
        std::max(caster.cornerRadius, shadow.blur)};
    const Rect outer = cast.rect.Grown(shadow.blur + PixelOf(drawing.toPixels));
    if (!Touches(drawing.state.clip, drawing.toPixels, outer)) return;

    // It fades faster than its shape, through which it would otherwise show as a grey slab.
    const Color color = shadow.color.WithAlpha(shadow.color.a * drawing.tint.a * drawing.tint.a);
    const VertexMaker make = VertexMaker(drawing.toPixels, color).CutTo(cast, shadow.blur);
    // An opaque caster covers the shadow behind its inside, so that part is cut out; through an
    // outline or a translucent shape it would be missed. The hole is clipped to `outer` because
    // the offset can move the shadow partly off its caster.
    const bool isHidden = caster.outlineWidth == 0 && drawing.IsWholeQuad() && drawing.IsOpaque();
    AddFrame({.hasEdge = true, .clip = drawing.state.clip}, outer,
        isHidden ? InsideOf(caster, drawing.toPixels).Intersection(outer) : Rect(),
        [&](Vec2 point) { return make({point}); });
}

void Batcher::AddRoundedQuad(const Drawing& drawing)
{
    const Contour& contour = *drawing.contour;
    const VertexMaker make = VertexMaker(drawing.toPixels, drawing.tint).CutTo(contour);
    const auto vertexAt = [&](Vec2 point) { return make(Interpolate(drawing.mesh->vertices, point)); };
    const Rect inside = InsideOf(contour, drawing.toPixels);

    DrawState state = drawing.state;
    state.hasEdge = true;
    // When `inside` is empty this draws the whole shape. In the 100 by 100 example the rim covers
    // 102 * 102 - 7396 = 3008 pixels, and the other 7396 go without the edge shader.
    AddFrame(state, contour.rect.Grown(PixelOf(drawing.toPixels)), inside, vertexAt);
    if (inside.IsEmpty() || contour.outlineWidth > 0) return;
    state.hasEdge = false;
    state.blends = !drawing.IsOpaque();
    AddFrame(state, inside, {}, vertexAt);
}

void Batcher::AddTriangles(const Drawing& drawing)
{
    DrawState state = drawing.state;
    state.hasEdge = drawing.NeedsEdge();
    // A soft edge is partly transparent, so it blends even when the drawing is opaque.
    state.blends = state.hasEdge || !drawing.IsOpaque();
    VertexMaker make(drawing.toPixels, drawing.tint);
    if (state.hasEdge) make.CutTo(*drawing.contour);

    // The mesh counts its vertices from 0, and the list already holds others, so indices are
    // shifted by this.
    const auto base = static_cast<uint32_t>(m_list.vertices.size());
    const size_t firstIndex = m_list.indices.size();
    for (const Vertex& vertex : drawing.mesh->vertices)
        m_list.vertices.push_back(make(vertex));
    for (const uint32_t index : drawing.mesh->indices)
        m_list.indices.push_back(base + index);
    Close(state, firstIndex);
}

template <class MakeVertex>
void Batcher::AddFrame(const DrawState& state, const Rect& outer, const Rect& hole, MakeVertex vertexAt)
{
    const auto base = static_cast<uint32_t>(m_list.vertices.size());
    const size_t firstIndex = m_list.indices.size();
    const auto addCorners = [&](const Rect& rect) {
        for (const Vec2 corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight})
            m_list.vertices.push_back(vertexAt(rect.Min() + rect.Size() * corner));
    };
    const auto addQuad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        m_list.indices.insert(m_list.indices.end(), {base + a, base + b, base + c, base + c, base + d, base + a});
    };

    addCorners(outer);
    if (hole.IsEmpty()) {
        addQuad(0, 1, 2, 3);
    } else {
        addCorners(hole);
        // Corners 0 to 3 are the outer ones and 4 to 7 the hole's. Side 0 joins 0, 1, 5, 4, and
        // side 3 wraps round to 3, 0, 4, 7, so four quads surround the hole without covering it.
        for (uint32_t side = 0; side < 4; ++side)
            addQuad(side, (side + 1) % 4, 4 + (side + 1) % 4, 4 + side);
    }
    Close(state, firstIndex);
}

void Batcher::Close(const DrawState& state, size_t firstIndex)
{
    std::vector<DrawCall>& calls = m_list.calls;
    // A buffered call ends a run, even if the state is equal, since its indices are not in this
    // list.
    if (calls.empty() || calls.back().buffer || calls.back().state != state)
        calls.push_back({.state = state, .firstIndex = firstIndex});
    // Counted from the call's own start: a call from index 0 with 6 indices has 12 after another
    // quad joins it.
    calls.back().indexCount = m_list.indices.size() - calls.back().firstIndex;
}

} // namespace Engine
