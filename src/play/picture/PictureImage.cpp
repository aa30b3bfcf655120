/*
 * Builds a mesh for a run of regions and later rewrites single regions inside it. BuildMesh notes
 * in m_slots where each region's vertices start, and Repaint uses that to overwrite them when the
 * region's state changes. Setup, Clear and a new colour in Selection mode invalidate the whole
 * mesh instead.
 */
#include "play/picture/PictureImage.h"

#include "content/level/LevelInfo.h"
#include "play/picture/PictureLook.h"
#include "play/picture/RegionShape.h"

namespace Palwick {

namespace {

Color32 PaletteColor(const LevelFileData& file, int colorIndex)
{
    return colorIndex >= 0 && colorIndex < std::ssize(file.colors) ? file.colors[colorIndex] : Color32();
}

} // namespace

void PictureImage::Setup(LevelInfoPtr levelInfo, int first, int count, Mode mode)
{
    m_levelInfo = std::move(levelInfo);
    m_file = m_levelInfo->FileData();
    m_first = first;
    m_count = count;
    m_mode = mode;
    // The selection mesh stays empty until SetSelectedColor names a colour.
    m_selectedColorIndex = -1;
    m_isReplayed.assign(mode == Mode::Replay ? count : 0, false);
    SetEnabled(true);
    InvalidateMesh();
}

void PictureImage::Clear()
{
    m_levelInfo.reset();
    m_file.reset();
    // With no regions BuildMesh's loop is empty and Holds is false, so neither leads to the null
    // m_file.
    m_count = 0;
    m_selectedColorIndex = -1;
    SetEnabled(false);
    InvalidateMesh();
}

void PictureImage::SetSelectedColor(int colorIndex)
{
    // The selection is opaque and lies on top, so the other meshes have nothing to change.
    if (std::exchange(m_selectedColorIndex, colorIndex) != colorIndex && m_mode == Mode::Selection) InvalidateMesh();
}

bool PictureImage::HasClickRegion(const Region& region) const
{
    return Holds(region.id) && &m_file->regions[region.id] == &region;
}

void PictureImage::Repaint(int regionId)
{
    GetMesh(); // The slots are those of the mesh as it was last built.
    // Binary search works because BuildMesh adds slots in rising id order. A region that was left
    // out of the selection has no slot, and nothing is rewritten.
    const auto slot = std::ranges::lower_bound(m_slots, regionId, {}, &Slot::regionId);
    if (slot == m_slots.end() || slot->regionId != regionId) return;
    const Region& region = m_file->regions[regionId];
    WriteVertices(region, EditVertices(slot->firstVertex, region.points.size()));
}

bool PictureImage::AddRecordingRegion(int regionId)
{
    if (m_mode != Mode::Replay || !Holds(regionId)) return false;
    // Set before Repaint, which reads the flag to choose the region's look.
    m_isReplayed[regionId - m_first] = true;
    Repaint(regionId);
    return true;
}

void PictureImage::BuildMesh(Mesh& mesh)
{
    m_slots.clear();
    const bool isSelection = m_mode == Mode::Selection;
    if (isSelection && m_selectedColorIndex < 0) return;

    for (int id = m_first; id < m_first + m_count; ++id) {
        const Region& region = m_file->regions[id];
        if (isSelection && (region.colorIndex != m_selectedColorIndex || IsColored(id))) continue;

        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        m_slots.push_back({id, first});
        // Room is made before the pointer is taken, since resize may move the vertices. The
        // triangle corners count from the region's own first point, hence the offset below.
        mesh.vertices.resize(first + region.points.size());
        WriteVertices(region, mesh.vertices.data() + first);
        ForEachTriangle(region, [&](int a, int b, int c) { mesh.AddTriangle(first + a, first + b, first + c); });
    }
}

void PictureImage::WriteVertices(const Region& region, Vertex* vertices) const
{
    const bool isColored = IsColored(region.id);
    if (isColored && (m_mode == Mode::Selection || PictureLook::IsSeeThrough(*m_levelInfo))) {
        // Triangles without area cost less than clear ones, and draw nothing whatever their colour; an opaque one
        // keeps the mesh from being blended.
        std::fill_n(vertices, region.points.size(), Vertex{});
        return;
    }

    const Color32 color = isColored ? PaletteColor(*m_file, region.colorIndex) : Color32();
    const Vec2 corner{region.bounds.minX, region.bounds.minY};
    const Vec2 perPixel{1.0f / std::max(m_file->imageWidth, 1), 1.0f / std::max(m_file->imageHeight, 1)};
    const bool isTiled = m_mode == Mode::Selection || m_mode == Mode::Cover;
    const Vec2 uvPerPixel = isTiled ? Vec2(1, 1) / PictureLook::kPatternPeriod : perPixel;
    const Rect rect = GetNode().LocalRect();
    const Vec2 origin = rect.Min();
    // For an image 200 pixels wide in a rectangle 100 units wide from x = -50, pixel 60 lands at
    // -50 + 60 * 0.5 = -20. Its u is 0.3 across the art, or 60 / 24 = 2.5 when tiled.
    const Vec2 unitsPerPixel = rect.Size() * perPixel;
    for (const Vec2 point : region.points) {
        const Vec2 pixel = corner + point;
        *vertices++ = {origin + pixel * unitsPerPixel, pixel * uvPerPixel, color};
    }
}

bool PictureImage::Holds(int regionId) const
{
    return regionId >= m_first && regionId < m_first + m_count;
}

bool PictureImage::IsColored(int regionId) const
{
    // The flags are indexed by place in the run, so the id must be one that Holds accepts.
    if (m_mode == Mode::Replay) return m_isReplayed[regionId - m_first];
    return m_mode != Mode::Cover && m_levelInfo->SaveData().coloredRegions.Contains(regionId);
}

} // namespace Palwick
