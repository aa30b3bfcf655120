#include "play/picture/RegionMap.h"

#include "content/level/LevelFileData.h"
#include "play/picture/PictureLook.h"
#include "play/picture/RegionShape.h"

namespace Palwick {

namespace {

constexpr int kLargestSide = 8192;

/// Ids of one byte where they fit, which halves the map for most pictures, or of two, the low one first.
class IdMap {
public:
    IdMap(PixelSize size, size_t most)
        : size(size), m_texels(most <= 0xff ? Texels::DataBytes : Texels::DataPairs),
          m_bytes(static_cast<size_t>(BytesPerTexel(m_texels)) * size.width * size.height)
    {
        Fill(0, 0, size.width * size.height, most);
    }

    void Fill(int x, int y, int count, size_t id)
    {
        const size_t first = static_cast<size_t>(y) * size.width + x;
        if (m_texels == Texels::DataBytes) {
            std::fill_n(m_bytes.begin() + static_cast<ptrdiff_t>(first), count, static_cast<uint8_t>(id));
            return;
        }
        for (size_t texel = first; texel < first + count; ++texel) {
            m_bytes[2 * texel] = static_cast<uint8_t>(id & 0xff);
            m_bytes[2 * texel + 1] = static_cast<uint8_t>(id >> 8);
        }
    }

    Texture ToTexture() && { return Texture(size, std::move(m_bytes), m_texels); }

    const PixelSize size;

private:
    Texels m_texels;
    std::vector<uint8_t> m_bytes;
};

/// Sets the pixels whose centres lie inside the triangle, taking those on a left or upper edge, as a rasteriser does.
void FillTriangle(IdMap& map, Vec2 a, Vec2 b, Vec2 c, size_t id)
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
        if (first < end) map.Fill(first, row, end - first, id);
    }
}

/// The id after the last region's marks the pixels outside them all.
Texture IdsOf(const LevelFileData& file)
{
    IdMap ids({file.imageWidth, file.imageHeight}, file.regions.size());
    for (size_t id = 0; id < file.regions.size(); ++id) {
        const Region& region = file.regions[id];
        const Vec2 corner{static_cast<float>(region.bounds.minX), static_cast<float>(region.bounds.minY)};
        const std::vector<Vec2>& points = region.points;
        ForEachTriangle(region, [&](int a, int b, int c) {
            FillTriangle(ids, corner + points[a], corner + points[b], corner + points[c], id);
        });
    }
    return std::move(ids).ToTexture();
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
    : m_regions(IdsOf(file)), m_looks(Bitmap(LooksSize(file), {0, 0, 0, 0}), Texels::Data),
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
