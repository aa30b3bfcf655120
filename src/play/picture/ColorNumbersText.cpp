/*
 * Turns region numbers into digit quads that share one glyph texture. A new level, zoom or size
 * limit invalidates the mesh, and BuildMesh then lays it out anew and notes in m_runs which
 * vertices belong to which region. Filling a region blanks just its run, which spares a rebuild.
 */
#include "play/picture/ColorNumbersText.h"

#include "content/level/LevelInfo.h"
#include "engine/text/GlyphSheet.h"
#include "play/picture/PictureLook.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr std::string_view kDigits = "0123456789";

/// Adds a number's quads, with the longer side of their box `size` long and its middle at `centre`.
void AddNumber(Mesh& mesh, const GlyphSheet& sheet, const NumberStyle& style, int64_t number, Vec2 centre, float size)
{
    const fmt::format_int text(number);
    const std::string_view digits(text.data(), text.size());

    // Starting at minus one spacing leaves gaps between digits but none after the last.
    Vec2 ink{-style.letterSpacing, 0};
    for (const char digit : digits) {
        const Rect& glyph = sheet.At(digit - '0').ink;
        ink = {ink.x + glyph.width + style.letterSpacing, std::max(ink.y, glyph.height)};
    }
    // Two digits 0.5 wide with a spacing of 0.1 measure 1.1. Padding of 0.05 on both sides makes
    // 1.2, so a size of 12 gives a scale of 10.
    const float scale = size / (std::max(ink.x, ink.y) + 2 * style.padding);

    float pen = centre.x - ink.x * scale / 2;
    for (const char digit : digits) {
        const GlyphSheet::Glyph& glyph = sheet.At(digit - '0');
        const Vec2 origin{pen - glyph.ink.x * scale, centre.y - glyph.ink.Center().y * scale};
        mesh.AddQuad(Rect::Between(origin + glyph.quad.Min() * scale, origin + glyph.quad.Max() * scale), {}, glyph.uv);
        pen += (glyph.ink.width + style.letterSpacing) * scale;
    }
}

} // namespace

std::optional<float> NumberStyle::SizeAt(int numberSize, float zoom, float minSizeToShow) const
{
    const float size = std::clamp(static_cast<float>(numberSize), minNumberSize, maxNumberSize);
    if (size * zoom < minSizeToShow) return std::nullopt;
    // With a limit of 80, a size of 40 at zoom 4 would reach 160, so it is cut to 20 and stops
    // growing on screen.
    return size * zoom >= maxNumberScale ? maxNumberScale / zoom : size;
}

void ColorNumbersText::OnAttach()
{
    SetMaterial(PictureLook::SharpShader());
}

void ColorNumbersText::SetLevelInfo(LevelInfoPtr levelInfo)
{
    m_levelInfo = std::move(levelInfo);
    if (m_levelInfo) SetTexture(GlyphSheet::Of(kDigits).GetTexture());
    InvalidateMesh();
}

void ColorNumbersText::SetScale(float zoom, float minSizeToShow)
{
    if (zoom == m_scale && minSizeToShow == m_minSizeToShow) return;
    m_scale = zoom;
    m_minSizeToShow = minSizeToShow;
    InvalidateMesh();
}

void ColorNumbersText::RemoveNumber(const Region& region)
{
    // Asking for the mesh first lets a pending build fill m_runs, whose ranges are needed below.
    GetMesh();
    if (region.id >= std::ssize(m_runs)) return;
    // The run is emptied as it is taken, so a second call for the region changes nothing. Default
    // vertices collapse the quads to a point.
    const Run run = std::exchange(m_runs[region.id], {});
    if (run.count > 0) std::fill_n(EditVertices(run.first, run.count), run.count, Vertex());
}

void ColorNumbersText::BuildMesh(Mesh& mesh)
{
    m_runs.clear();
    if (!m_levelInfo || !m_levelInfo->FileData()) return;

    const GlyphSheet& sheet = GlyphSheet::Of(kDigits);
    const ColoredRegions& colored = m_levelInfo->SaveData().coloredRegions;
    for (const Region& region : m_levelInfo->FileData()->regions) {
        const size_t first = mesh.vertices.size();
        const std::optional<float> size = m_style.SizeAt(region.numberSize, m_scale, m_minSizeToShow);
        if (size && region.colorIndex >= 0 && !colored.Contains(region.id))
            AddNumber(mesh, sheet, m_style, int64_t{region.colorIndex} + 1, {region.numberX, region.numberY}, *size);
        // Regions without a number get an empty run too, keeping m_runs in step with the list.
        // RemoveNumber looks runs up by id, so ids have to match positions in that list.
        m_runs.push_back({first, mesh.vertices.size() - first});
    }
}

} // namespace Palwick
