#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typesetter.h"

namespace Engine {

namespace {

/// A text that was given the width that it asked for must not wrap or shrink over a rounding error.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedFactor = 0.2f;

/// Exact for a label that is not scaled, and in coarse steps otherwise, so that a zoom does not fill the atlas.
float RasterDensity(PixelDensity density)
{
    const float halfOctaves = std::ceil(2 * std::log2(density.ofNode / density.ofRoot) - 0.4f);
    return density.ofRoot * std::exp2(std::clamp(halfOctaves, -2.0f, 6.0f) / 2);
}

/// A side with no length sets no limit.
float FactorToFit(const TextBlock& block, Vec2 room)
{
    const auto along = [](float need, float have) { return have > 0 && need > have + kSlack ? have / need : 1; };
    return std::min(along(block.size.x, room.x), along(block.size.y - block.leading, room.y));
}

/// `pen` and `em` are in pixels.
void AddGlyph(Mesh& mesh, GlyphId glyph, Vec2 pen, float em, float pixelsPerUnit, Color color)
{
    const float magnification = std::max(em / GlyphAtlas::kLargestEm, 1.0f);
    const float x = std::round(pen.x * GlyphAtlas::kPhases) / GlyphAtlas::kPhases;
    const int phase = static_cast<int>((x - std::floor(x)) * GlyphAtlas::kPhases);
    const GlyphAtlas::Entry entry = GlyphAtlas::S().Find(glyph, em / magnification, phase);
    if (entry.quad.IsEmpty()) return;
    const auto toUnits = [&](Vec2 corner) {
        return (Vec2(std::floor(x), std::round(pen.y)) + corner * magnification) / pixelsPerUnit;
    };
    mesh.AddQuad(Rect::Between(toUnits(entry.quad.Min()), toUnits(entry.quad.Max())), color.To32(), entry.uv);
}

} // namespace

Text::Text(std::string text, TextStyle style) : m_text(std::move(text)), m_style(style)
{
    SetColor(style.color);
}

void Text::OnAttach()
{
    m_isAttached = true;
    Reset();
}

void Text::SetText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    Reset();
}

TextStyle Text::Style() const
{
    TextStyle style = m_style;
    style.color = GetColor();
    return style;
}

void Text::SetStyle(const TextStyle& style)
{
    m_style = style;
    SetColor(style.color);
    Reset();
}

void Text::SetFontSize(float size)
{
    if (std::exchange(m_style.size, size) != size) Reset();
}

void Text::SetAlignment(Vec2 alignment)
{
    if (std::exchange(m_style.alignment, alignment) != alignment) InvalidateMesh();
}

void Text::SetWraps(bool wraps)
{
    if (std::exchange(m_style.wraps, wraps) != wraps) Reset();
}

float Text::PreferredWidth()
{
    return Unwrapped().size.x;
}

Vec2 Text::Measure(float maxWidth)
{
    const Vec2 size = Within(maxWidth).size;
    return {std::min(size.x, maxWidth), size.y};
}

float Text::ShrinkFactor()
{
    return FitToNode().factor;
}

int Text::MissingGlyphCount()
{
    return Unwrapped().missingGlyphs;
}

int Text::LineCount()
{
    return static_cast<int>(FitToNode().block.lines.size());
}

Appearance Text::PrepareToDraw(PixelDensity density)
{
    // The tint would stain a coin or a coloured span, so such a label carries its colour in its mesh.
    const bool hasOwnColors = Unwrapped().hasOwnColors;
    const Color meshColor = hasOwnColors ? GetColor().WithAlpha(1) : kWhite;
    const float pixelsPerUnit = RasterDensity(density);
    if (meshColor != m_meshColor || !Approximately(pixelsPerUnit, m_pixelsPerUnit) ||
        GetTexture() != GlyphAtlas::S().Current()) {
        m_meshColor = meshColor;
        m_pixelsPerUnit = pixelsPerUnit;
        InvalidateMesh();
    }
    return {.tint = hasOwnColors ? kWhite.WithAlpha(Alpha()) : GetColor(),
        .snapsToPixels = std::abs(density.ofNode / pixelsPerUnit - 1) < 1e-3f};
}

void Text::BuildMesh(Mesh& mesh)
{
    const Fit fit = FitToNode();
    const Rect rect = GetNode().LocalRect();
    const Vec2 anchor = rect.Min() + rect.Size() * m_style.alignment;
    const float top = fit.block.size.y * (1 - m_style.alignment.y);

    // The atlas may fill up half way; the second attempt then has an empty one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mesh.Clear();
        SetTexture(GlyphAtlas::S().Current());
        for (const TextLine& line : fit.block.lines) {
            const Vec2 start(-line.width * m_style.alignment.x, top - line.baseline);
            for (const PlacedGlyph& glyph : line.glyphs)
                AddGlyph(mesh, glyph.id, (anchor + (start + glyph.pen) * fit.factor) * m_pixelsPerUnit,
                    glyph.size * fit.factor * m_pixelsPerUnit, m_pixelsPerUnit, glyph.color.value_or(m_meshColor));
        }
        if (GetTexture() == GlyphAtlas::S().Current()) break;
    }
}

void Text::Reset()
{
    m_unwrapped.reset();
    m_wrapped.reset();
    InvalidateMesh();
    if (m_isAttached) GetNode().InvalidateLayout();
}

const TextBlock& Text::Unwrapped()
{
    if (!m_unwrapped) m_unwrapped = std::make_shared<TextBlock>(Typeset(m_text, m_style));
    return *m_unwrapped;
}

const TextBlock& Text::Within(float width)
{
    if (!m_style.wraps || width <= 0 || Unwrapped().size.x <= width + kSlack) return Unwrapped();
    if (std::exchange(m_wrapWidth, width) != width || !m_wrapped)
        m_wrapped = std::make_shared<TextBlock>(Typeset(m_text, m_style, width + kSlack));
    return *m_wrapped;
}

Text::Fit Text::FitToNode()
{
    const Vec2 room = GetNode().Size();
    if (!m_style.shrinks) return {Within(room.x), 1};
    // Smaller letters break into other lines, so a wrapping text has to feel its way down.
    for (float factor = 1;; factor *= kShrinkStep) {
        const TextBlock& block = Within(room.x / factor);
        const float fitting = FactorToFit(block, room);
        if (&block == &Unwrapped() || fitting >= factor * kShrinkStep || factor < kSmallestWrappedFactor)
            return {block, std::min(fitting, factor)};
    }
}

} // namespace Engine
