#include "play/picture/RegionMap.h"

#include "content/level/LevelFileData.h"
#include "play/picture/PictureLook.h"
#include "play/picture/RegionShape.h"

namespace Palwick {

namespace {

constexpr int kLargestSide = 8192;

Color32 IdTexel(size_t id)
{
    return {static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8), 0, 255};
}

/// Sets the pixels whose centres lie inside the triangle, taking those on a left or upper edge, as a rasteriser does.
void FillTriangle(Bitmap& map, Vec2 a, Vec2 b, Vec2 c, Color32 value)
{
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    const auto xOn = [](Vec2 from, Vec2 to, float y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    };
    const auto firstCentre = [](float at) { return static_cast<int>(std::ceil(at - 0.5f)); };
    const int firstRow = std::max(firstCentre(a.y), 0);
    const int endRow = std::min(firstCentre(c.y), map.size.height);
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = xOn(a, c, y);
        float right = y < b.y ? xOn(a, b, y) : xOn(b, c, y);
        if (right < left) std::swap(left, right);
        const int first = std::max(firstCentre(left), 0);
        const int end = std::min(firstCentre(right), map.size.width);
        if (first < end) std::fill(&map.At(first, row), &map.At(first, row) + (end - first), value);
    }
}

Bitmap IdsOf(const LevelFileData& file)
{
    Bitmap ids({file.imageWidth, file.imageHeight}, IdTexel(file.regions.size()));
    for (size_t index = 0; index < file.regions.size(); ++index) {
        const Region& region = file.regions[index];
        const Vec2 corner{static_cast<float>(region.bounds.minX), static_cast<float>(region.bounds.minY)};
        const std::vector<Vec2>& points = region.points;
        const Color32 id = IdTexel(index);
        ForEachTriangle(region, [&](int a, int b, int c) {
            FillTriangle(ids, corner + points[a], corner + points[b], corner + points[c], id);
        });
    }
    return ids;
}

/// A row for each 256 regions, and a texel for the pixels outside them all.
PixelSize LooksSize(const LevelFileData& file)
{
    return {RegionMap::kLooksWidth, static_cast<int>(file.regions.size() / RegionMap::kLooksWidth) + 1};
}

} // namespace

bool RegionMap::Fits(const LevelFileData& file)
{
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    return file.regions.size() <= kMostRegions && fits(file.imageWidth) && fits(file.imageHeight);
}

RegionMap::RegionMap(const LevelFileData& file)
    : m_regions(IdsOf(file), Texels::DataPairs), m_looks(Bitmap(LooksSize(file), {0, 0, 0, 0}), Texels::Data),
      m_looksData(m_looks.Pixels())
{}

void RegionMap::SetLook(int regionId, const RegionLook& look)
{
    const int x = regionId % kLooksWidth;
    const int y = regionId / kLooksWidth;
    if (regionId < 0 || y >= m_looksData.size.height) return;
    const auto cover = static_cast<unsigned>(std::lround(std::clamp(look.pattern, 0.0f, 1.0f) * 127));
    const Color32 texel{look.color.r, look.color.g, look.color.b, static_cast<uint8_t>(cover << 1 | look.isOwn)};
    Color32& held = m_looksData.At(x, y);
    if (held == texel) return;
    held = texel;
    if (m_firstChangedRow == m_endChangedRow) m_firstChangedRow = m_endChangedRow = y;
    m_firstChangedRow = std::min(m_firstChangedRow, y);
    m_endChangedRow = std::max(m_endChangedRow, y + 1);
}

void RegionMap::SendChanges()
{
    if (m_firstChangedRow == m_endChangedRow) return;
    const int rows = m_endChangedRow - m_firstChangedRow;
    Bitmap patch({kLooksWidth, rows});
    std::copy_n(&m_looksData.At(0, m_firstChangedRow), patch.pixels.size(), patch.pixels.begin());
    m_looks.SetPatch(0, m_firstChangedRow, std::move(patch));
    m_firstChangedRow = m_endChangedRow = 0;
}

void PictureMap::Setup(
    const LevelFileData& file, Ref<Texture> art, const PictureLook::Chequers& pattern, bool showsGray)
{
    m_map.emplace(file);
    m_material.SetTexture("_Regions", m_map->Regions());
    m_material.SetTexture("_Looks", m_map->Looks());
    m_material.SetColor("_PatternLight", pattern.light);
    m_material.SetColor("_PatternDark", pattern.dark);
    m_material.SetFloat("_PatternPeriod", PictureLook::kPatternPeriod);
    m_material.SetFloat("_ShowsGray", showsGray ? 1 : 0);
    m_material.SetFloat("_MinifiedFrom", PictureLook::UnderLinesShader()->GetFloat("_MinifiedFrom"));
    SetTexture(std::move(art));
    SetMaterial(m_material);
    SetEnabled(true);
}

void PictureMap::Clear()
{
    SetEnabled(false);
    SetTexture({});
    for (const char* map : {"_Regions", "_Looks", "_Lines"})
        m_material.SetTexture(map, {});
    m_map.reset();
}

Appearance PictureMap::PrepareToDraw(PixelDensity density)
{
    if (m_map) m_map->SendChanges();
    const Image* lines = m_lines.Get();
    const bool showsLines = lines && lines->IsEnabled() && lines->GetTexture();
    m_material.SetTexture("_Lines", showsLines ? lines->GetTexture() : nullptr);
    m_material.SetColor("_LinesTint", showsLines ? lines->GetColor() : kTransparent);
    const Material* strokes = showsLines ? lines->GetMaterial().Get() : nullptr;
    m_material.SetFloat("_EdgeAlphaThreshold", strokes ? strokes->GetFloat("_EdgeAlphaThreshold") : 0);
    m_material.SetFloat("_ShowOutline", strokes ? strokes->GetFloat("_ShowOutline") : 0);
    m_material.SetColor("_EdgeColor", strokes ? strokes->GetColor("_EdgeColor") : kWhite);
    return Graphic::PrepareToDraw(density);
}

void PictureMap::BuildMesh(Mesh& mesh)
{
    if (m_map) mesh.AddQuad(GetNode().LocalRect(), Color32());
}

} // namespace Palwick
