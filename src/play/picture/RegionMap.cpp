/*
 * Turns a level file's regions into two textures, and draws a picture from them with one material
 * on one quad. The constructor draws the regions' triangles in colours that encode their ids, and
 * sets up a table with a texel for what each region shows. `SetLook` changes the table's copy in
 * memory and widens a range of changed rows; `SendChanges` uploads that range when the picture is
 * next prepared for drawing. `PictureMap` holds the map from `Setup` until `Clear`.
 */
#include "play/picture/RegionMap.h"

#include "content/level/ColouringArt.h"
#include "content/level/LevelFileData.h"
#include "content/level/LevelInfo.h"
#include "engine/render/Painter.h"
#include "play/picture/PictureLook.h"
#include "play/picture/RegionShape.h"

namespace Palwick {

namespace {

// Inclusive: a side of exactly 8192 pixels still fits.
constexpr int kLargestSide = 8192;

/// As the map holds it: red, and for more than 255 ids green, the upper byte.
Color32 IdColor(size_t id)
{
    // Id 300 becomes red 44 and green 1, since 1 * 256 + 44 is 300.
    return {static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8), 0, 255};
}

/// One byte where they fit, which halves the map for most pictures.
Texels IdTexels(const LevelFileData& file)
{
    // With 255 regions the ids run from 0 to 254 and 255 marks the outside, so a byte still does.
    // One region more needs the id 256, and so two bytes.
    return file.regions.size() <= 0xff ? Texels::DataBytes : Texels::DataPairs;
}

/// The id after the last region's marks the pixels outside them all. The graphics card draws them, as it would have
/// drawn the regions.
void DrawIds(const LevelFileData& file, Texture& ids)
{
    Mesh triangles;
    for (size_t id = 0; id < file.regions.size(); ++id) {
        const Region& region = file.regions[id];
        // A region's points count from the corner of its bounds, and the map's pixels from the
        // corner of the picture.
        const Vec2 corner{static_cast<float>(region.bounds.minX), static_cast<float>(region.bounds.minY)};
        // A region's triangles index its own points, so they are shifted to where those points
        // start in the shared mesh: after 10 vertices, 0, 1, 2 becomes 10, 11, 12.
        const auto first = static_cast<uint32_t>(triangles.vertices.size());
        for (const Vec2 point : region.points)
            triangles.vertices.push_back({corner + point, {}, IdColor(id)});
        ForEachTriangle(region, [&](int a, int b, int c) { triangles.AddTriangle(first + a, first + b, first + c); });
    }
    DrawFlat(triangles, ids, Color::From(IdColor(file.regions.size())));
}

/// A row for each 256 regions, and a texel for the pixels outside them all.
PixelSize LooksSize(const LevelFileData& file)
{
    // 255 regions take one row, whose last texel is for the outside; 256 regions take two, with
    // that texel first in the second row.
    return {RegionMap::kLooksWidth, static_cast<int>(file.regions.size() / RegionMap::kLooksWidth) + 1};
}

} // namespace

// To be asked before a map is made, as the constructor does not check. A side of 0 is refused too.
bool RegionMap::Fits(const LevelFileData& file)
{
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    return file.regions.size() <= kMostRegions && fits(file.imageWidth) && fits(file.imageHeight);
}

// `m_looks` has to stay declared before `m_looksData`, which is initialised from its pixels. The
// zeroed texels mean the art with no pattern over it.
RegionMap::RegionMap(const LevelFileData& file)
    : m_regions({file.imageWidth, file.imageHeight}, IdTexels(file)),
      m_looks(Bitmap(LooksSize(file), {0, 0, 0, 0}), Texels::Data), m_looksData(m_looks.Pixels())
{
    DrawIds(file, m_regions);
}

void RegionMap::SetLook(int regionId, const RegionLook& look)
{
    const int x = regionId % kLooksWidth;
    const int y = regionId / kLooksWidth;
    // The row alone would let -1 through, as -1 / 256 is 0.
    if (regionId < 0 || y >= m_looksData.size.height) return;
    const auto cover = static_cast<unsigned>(std::lround(std::clamp(look.pattern, 0.0f, 1.0f) * 127));
    // Alpha holds the cover in its upper seven bits and `isOwn` in the lowest. A pattern of 0.5
    // gives a cover of 64, so an own look has the alpha 129.
    const Color32 texel{look.color.r, look.color.g, look.color.b, static_cast<uint8_t>(cover << 1 | look.isOwn)};
    Color32& held = m_looksData.At(x, y);
    if (held == texel) return;
    held = texel;
    // An empty range first moves to this row, or the minimum below would keep row 0 in it.
    // Changing row 5 and then row 2 gives 5 to 6, then 2 to 6, the end excluded.
    if (m_firstChangedRow == m_endChangedRow) m_firstChangedRow = m_endChangedRow = y;
    m_firstChangedRow = std::min(m_firstChangedRow, y);
    m_endChangedRow = std::max(m_endChangedRow, y + 1);
}

void RegionMap::SendChanges()
{
    if (m_firstChangedRow == m_endChangedRow) return;
    const int rows = m_endChangedRow - m_firstChangedRow;
    Bitmap patch({kLooksWidth, rows});
    // The patch is as wide as the table, so its rows lie in one unbroken run. Unchanged rows
    // between two changed ones go along.
    std::copy_n(&m_looksData.At(0, m_firstChangedRow), patch.pixels.size(), patch.pixels.begin());
    m_looks.SetPatch(0, m_firstChangedRow, std::move(patch));
    m_firstChangedRow = m_endChangedRow = 0;
}

void PictureMap::Setup(
    const LevelInfoPtr& picture, Ref<Texture> art, const PictureLook::Chequers& pattern, bool showsGray)
{
    // Needs file data for which `RegionMap::Fits` holds. An earlier map is destroyed here, so the
    // material has to be given the new textures.
    m_map.emplace(*picture->FileData());
    m_picture = picture;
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
    InvalidateMesh();
}

void PictureMap::Clear()
{
    SetEnabled(false);
    SetTexture({});
    // The material lets go of the textures before the map that owns two of them is destroyed.
    for (const char* map : {"_Regions", "_Looks", "_Lines"})
        m_material.SetTexture(map, {});
    m_map.reset();
    m_picture.reset();
}

Appearance PictureMap::PrepareToDraw(PixelDensity density)
{
    // Sent here, many looks set between two draws cost one upload.
    if (m_map) m_map->SendChanges();
    const Image* lines = m_lines.Get();
    // Read afresh for each draw, so hiding or tinting the lines needs no call to this class.
    const bool showsLines = lines && lines->IsEnabled() && lines->GetTexture();
    m_material.SetTexture("_Lines", showsLines ? lines->GetTexture() : nullptr);
    m_material.SetColor("_LinesTint", showsLines ? lines->GetColor() : kTransparent);
    const Material* strokes = showsLines ? lines->GetMaterial().Get() : nullptr;
    m_material.SetFloat("_EdgeAlphaThreshold", strokes ? strokes->GetFloat("_EdgeAlphaThreshold") : 0);
    m_material.SetFloat("_ShowOutline", strokes ? strokes->GetFloat("_ShowOutline") : 0);
    m_material.SetColor("_EdgeColor", strokes ? strokes->GetColor("_EdgeColor") : kWhite);
    // Every view of the picture agrees, so that the art changes only as the picture is finished or begun again.
    if (m_picture && m_picture->levelColouringArt) m_picture->levelColouringArt->Show(!m_picture->completed);
    return Graphic::PrepareToDraw(density);
}

void PictureMap::BuildMesh(Mesh& mesh)
{
    // Without a map the mesh stays empty, so `Setup` has to invalidate it once there is one.
    if (m_map) mesh.AddQuad(GetNode().LocalRect(), Color32());
}

} // namespace Palwick
