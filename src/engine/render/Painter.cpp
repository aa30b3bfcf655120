/*
 * Turns stacked placements into a `DrawList`, and draws plain meshes straight into a texture.
 * `Paint` walks the stack from front to back to collect what is visible, stopping at the first
 * shape that hides the rest, then feeds the batcher from back to front so that blending comes out
 * right. On the way each graphic is prepared, snapped to pixels if it asks for that, and given the
 * draw state that its texture and material call for. Both entry points need an OpenGL context and
 * require it first.
 */
#include "engine/render/Painter.h"

#include "engine/core/LogStream.h"
#include "engine/render/Batcher.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Submit.h"
#include "engine/render/gl/TextureStorage.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Engine {

namespace {

/// A mesh with more vertices stays in a buffer of its own.
constexpr size_t kMostBatchedVertices = 512;
/// Texels in a pixel. Up to here plain filtering is smooth enough, sharper, and far quicker. A material may go further
/// with its "_MinifiedFrom".
constexpr float kMinifiedFrom = 1.75f;
// Half a step of an 8-bit channel: alpha below this would round to 0.
constexpr float kFaintest = 0.5f / 255;

constexpr float kNormalWeight = 5;
constexpr float kLightestWeight = 0.75f;
constexpr float kHeaviestWeight = 1.25f;
constexpr float kRimLean = 0.2f;

// The graphic is kept beside its drawing because `Paint` may still need its buffer. The drawing
// points at the graphic's own mesh, so an item is of use only while that mesh stays as it is.
struct Item {
    Graphic* graphic = nullptr;
    Drawing drawing;
};

// Twice the triangle's area, as the determinant of two of its sides. The factor of two cancels out
// in `TexelsPerPixel`, which only takes a ratio of two such areas.
float Area(Vec2 a, Vec2 b, Vec2 c)
{
    return std::abs(Affine{b - a, c - a}.Determinant());
}

/// Texels to a pixel on a side, judged by the first triangle that shows anything of the texture; 0 when none does.
float TexelsPerPixel(const Mesh& mesh, const Affine& toPixels, Vec2 textureSize)
{
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const float texels = Area(a.uv, b.uv, c.uv) * textureSize.x * textureSize.y;
        const float pixels = Area(a.position, b.position, c.position) * std::abs(toPixels.Determinant());
        // The ratio of areas is squared in relation to lengths, hence the root: 400 texels over
        // 100 pixels make 2 texels per pixel on a side. Triangles without area in either space are
        // passed over, which also rules out a division by zero.
        if (texels > 0 && pixels > 0) return std::sqrt(texels / pixels);
    }
    return 0;
}

/// The most that a texture drawn with mipmaps can be shrunk by, halving, and still be drawn with them: the same levels
/// of them are sampled, so it looks the same.
int ReductionFor(float texelsPerPixel, float minifiedFrom)
{
    // With 8 texels per pixel and a limit of 1.75, 8 / 2 = 4 and 8 / 4 = 2 are still above it but
    // 8 / 8 = 1 is not, so the result is 4. The 2 texels per pixel that then remain still count as
    // minified.
    int reduction = 1;
    while (texelsPerPixel / static_cast<float>(2 * reduction) > minifiedFrom)
        reduction *= 2;
    return reduction;
}

StrokeStyle StrokeOf(const Material& material, const Texture& texture)
{
    const float threshold = material.GetFloat("_EdgeAlphaThreshold");
    // An unset threshold reads as 0 and means the normal weight. For strokes 3 wide, a threshold
    // of 6 gives a weight of 1.2 and a spread of 3 * 0.2 / 2 = 0.3 on each side, while 10 is held
    // to 1.25 and gives 0.375.
    const float weight = threshold > 0 ? std::clamp(threshold / kNormalWeight, kLightestWeight, kHeaviestWeight) : 1;
    return {texture.Size().AsVec2(), texture.StrokeWidth(), texture.StrokeWidth() * (weight - 1) / 2,
        material.GetColor("_EdgeColor").WithAlpha(material.GetFloat("_ShowOutline") > 0 ? kRimLean : 0)};
}

// The revision goes into the layer so that two lists which differ only in it compare as unequal,
// although they point at the same storage.
TextureLayer LayerOf(const Texture& texture)
{
    TextureStorage& storage = TextureStorage::Of(texture);
    return {&storage, storage.Revision(), texture.IsRepeating()};
}

/// Nothing once one of the maps has gone. Without lines, the map of regions stands in for them, unread.
std::optional<RegionMapStyle> RegionMapOf(const Material& material)
{
    const Ref<Texture> regions = material.GetTexture("_Regions");
    const Ref<Texture> looks = material.GetTexture("_Looks");
    if (!regions || !looks) return {};
    const Ref<Texture> lines = material.GetTexture("_Lines");
    // An unset period reads as 0 and is raised to 1.
    return RegionMapStyle{.regions = LayerOf(*regions),
        .looks = LayerOf(*looks),
        .lines = LayerOf(lines ? *lines : *regions),
        .patternPeriod = std::max(material.GetFloat("_PatternPeriod"), 1.0f),
        .patternLight = material.GetColor("_PatternLight"),
        .patternDark = material.GetColor("_PatternDark"),
        .showsGray = material.GetFloat("_ShowsGray") > 0,
        .linesTint = lines ? material.GetColor("_LinesTint") : kTransparent};
}

/// False when there is nothing to draw.
bool UseTexture(const Texture& texture, const Material* material, Drawing& drawing)
{
    DrawState& state = drawing.state;
    if (material) state.shader = material->GetShader();
    // An unset "_MinifiedFrom" reads as 0, so a material can raise the limit but not lower it.
    const float minifiedFrom = std::max(material ? material->GetFloat("_MinifiedFrom") : 0, kMinifiedFrom);
    const float texelsPerPixel = TexelsPerPixel(*drawing.mesh, drawing.toPixels, texture.Size().AsVec2());
    // Other shaders read texels as they are, and have them whole.
    const bool mayReduce = state.shader == Shader::Plain || state.shader == Shader::Gray;
    // This has to come before the storage's revision and the stored reduction are read below,
    // since it may change which pixels are held.
    texture.ReduceForDraw(mayReduce ? ReductionFor(texelsPerPixel, minifiedFrom) : 1);
    state.texture = &TextureStorage::Of(texture);
    state.textureRevision = state.texture->Revision();
    state.repeats = state.repeats || texture.IsRepeating();
    // The state starts out as `Plain`, so another shader can only have come from the material,
    // which is therefore not null here or further down.
    if (state.shader == Shader::DistanceField) {
        state.stroke = StrokeOf(*material, texture);
        return true;
    }
    // Measured against the pixels really held: 8 texels per pixel of the whole image are only 2 of
    // a copy reduced by 4.
    state.isMinified = texelsPerPixel / static_cast<float>(texture.StoredReduction()) > minifiedFrom;
    if (state.shader != Shader::RegionMap) return true;
    state.regionMap = RegionMapOf(*material);
    if (!state.regionMap) return false;
    if (const Ref<Texture> lines = material->GetTexture("_Lines")) state.stroke = StrokeOf(*material, *lines);
    return true;
}

std::optional<Drawing> DrawingOf(Graphic& graphic, const Placement& placement)
{
    if (!graphic.IsEnabled() || graphic.Alpha() * placement.alpha < kFaintest) return {};
    // The longer of the two axes, so that a graphic stretched one way is prepared for its denser
    // direction.
    const float density = std::max(placement.toPixels.xAxis.Length(), placement.toPixels.yAxis.Length());
    const Appearance appearance = graphic.PrepareToDraw({placement.rootDensity, density});
    Drawing drawing{&graphic.GetMesh(), placement.toPixels,
        appearance.tint.WithAlpha(Clamp01(appearance.tint.a * placement.alpha)), appearance.contour,
        {.repeats = appearance.repeatsTexture, .clip = placement.clip}};
    // An item that passes has at least one index, and its texture if it needs one.
    if (drawing.mesh->indices.empty() || graphic.LacksTexture()) return {};

    Vec2& origin = drawing.toPixels.origin;
    // Rounds to the nearest pixel, with exact halves going down: 10.5 becomes 10, and 10.6 becomes
    // 11.
    if (appearance.snapsToPixels) origin = {std::floor(origin.x + 0.499f), std::floor(origin.y + 0.499f)};
    const Texture* texture = graphic.GetTexture().Get();
    if (texture && !UseTexture(*texture, graphic.GetMaterial().Get(), drawing)) return {};
    return drawing;
}

bool Covers(const Drawing& drawing, PixelSize size)
{
    if (!drawing.contour) return false;
    const Rect covered = drawing.toPixels.Bounds(drawing.contour->rect).Intersection(drawing.state.clip);
    // The quarter of a pixel forgives small gaps at the borders: a shape from 0.2 to 99.8 still
    // covers a target 100 wide. Both corners of the target must lie inside.
    return covered.Grown(0.25f).Contains({}) && covered.Grown(0.25f).Contains(size.AsVec2()) && !drawing.NeedsEdge() &&
        drawing.IsWholeQuad() && drawing.IsOpaque();
}

// Gives a colour only when there is no texture and all vertices agree. It reads the first vertex,
// so the mesh must not be empty.
std::optional<Color> FlatColorOf(const Drawing& drawing)
{
    const Color32 color = drawing.mesh->vertices.front().color;
    const auto isSame = [&](const Vertex& vertex) { return vertex.color == color; };
    if (drawing.state.texture || !std::ranges::all_of(drawing.mesh->vertices, isSame)) return {};
    return Color::From(color) * drawing.tint;
}

/// From the front to the back, as far as the first that hides all the rest.
std::vector<Item> VisibleItems(const std::vector<Placement>& stack, PixelSize size)
{
    std::vector<Item> items;
    for (auto placement = stack.rbegin(); placement != stack.rend(); ++placement) {
        // A determinant that is zero, subnormal, infinite or not a number is dropped here, as for
        // a node scaled to nothing on one axis.
        if (placement->alpha < kFaintest || placement->clip.IsEmpty() ||
            !std::isnormal(placement->toPixels.Determinant()))
            continue;
        const auto& components = placement->node->Components();
        // Later components lie in front of earlier ones, as later placements do. The test comes
        // before the decrement, so the unsigned index ends after 0 without being used past it.
        for (size_t index = components.size(); index-- > 0;) {
            auto* graphic = dynamic_cast<Graphic*>(components[index].get());
            std::optional<Drawing> drawing;
            // Assigned only once `DrawingOf` has returned, so it stays empty if an exception cuts
            // that short.
            if (graphic) Guarded([&] { drawing = DrawingOf(*graphic, *placement); });
            if (!drawing) continue;
            items.push_back({graphic, *drawing});
            if (Covers(*drawing, size)) return items;
        }
    }
    return items;
}

} // namespace

DrawList Paint(const std::vector<Placement>& stack, PixelSize size, Color background)
{
    GlContext::Require();
    DrawList list{.size = size, .background = background};
    std::vector<Item> items = VisibleItems(stack, size);
    // The last item is the one furthest back. If it fills the target with one colour, clearing to
    // that colour replaces its triangles.
    if (!items.empty() && Covers(items.back().drawing, size)) {
        if (const std::optional<Color> color = FlatColorOf(items.back().drawing)) {
            list.background = *color;
            items.pop_back();
        }
    }

    Batcher batcher(list);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // 512 vertices are still batched and 513 are not, but a drawing with a contour is batched
        // at any size.
        if (item->drawing.mesh->vertices.size() > kMostBatchedVertices && !item->drawing.contour)
            batcher.AddBuffered(item->drawing, item->graphic->Buffer());
        else
            batcher.Add(item->drawing);
    }
    return list;
}

void DrawFlat(const Mesh& mesh, Texture& target, Color background)
{
    GlContext::Require();
    const Rect whole = Rect::Between({}, target.Size().AsVec2());
    DrawList list{.size = target.Size(), .background = background, .indices = mesh.indices};
    list.vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        list.vertices.push_back({.position = vertex.position, .uv = vertex.uv, .color = vertex.color});
    // One call takes in all the indices, with neither texture nor edge. As nothing blends, a later
    // triangle replaces what lies under it and vertex colours are not mixed.
    list.calls.push_back({.state = {.blends = false, .clip = whole}, .indexCount = mesh.indices.size()});
    DrawIntoTexture(list, target);
    // A map is drawn before the frame that shows it, which can be made meanwhile.
    StartDrawing();
}

} // namespace Engine
