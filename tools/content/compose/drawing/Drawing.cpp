/*
 * Builds an SVG document by appending elements to one string, so the order of calls is the order
 * of painting. Placed and Clipped open a group that closes when the returned object dies, and
 * whatever is drawn in between belongs to it. Gradients and clip paths are written just ahead of
 * the element that uses them, under ids from one shared counter.
 */
#include "compose/drawing/Drawing.h"

#include "compose/Motifs.h"

#include <fmt/format.h>

namespace ContentTool::Compose {

Drawing::Group::Group(Drawing& drawing, const std::string& attributes) : m_drawing(drawing)
{
    m_drawing.m_body += "<g " + attributes + ">";
}

Drawing::Group::~Group()
{
    m_drawing.m_body += "</g>\n";
}

// SVG applies the list from right to left, so a shape is mirrored and scaled first, then turned,
// then moved. A mirrored shape therefore still turns clockwise.
Drawing::Group Drawing::Placed(Point origin, double turn, double scale, bool mirrored)
{
    return {*this,
        fmt::format(R"svg(transform="translate({:.1f} {:.1f}) rotate({:.2f}) scale({:.3f} {:.3f})")svg", origin.x,
            origin.y, turn, mirrored ? -scale : scale, scale)};
}

Drawing::Group Drawing::Clipped(const std::string& path)
{
    const std::string id = NewId();
    m_body += fmt::format(R"(<clipPath id="{}"><path d="{}"/></clipPath>)", id, path);
    // Built directly in the caller's variable, as a Group cannot be copied; a second one would
    // write a second closing tag.
    return {*this, fmt::format("clip-path=\"url(#{})\"", id)};
}

void Drawing::Background(Paint paint)
{
    Box(0, 0, kSide, kSide, paint);
}

void Drawing::Path(std::string_view path, Paint paint)
{
    m_body += fmt::format("<path d=\"{}\" fill=\"{}\"/>\n", path, Fill(paint));
}

void Drawing::Shape(const Outline& outline, Paint paint)
{
    Path(PathOf(outline), paint);
}

void Drawing::Box(double left, double top, double width, double height, Paint paint, double corner)
{
    m_body += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="{}"/>)", left,
        top, width, height, corner, Fill(paint));
}

void Drawing::Disc(Point centre, double radius, Paint paint)
{
    Oval(centre, radius, radius, paint);
}

void Drawing::Oval(Point centre, double across, double down, Paint paint)
{
    m_body += fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}"/>)", centre.x, centre.y,
        across, down, Fill(paint));
}

void Drawing::Line(std::string_view path, double width, Colour colour)
{
    m_body += fmt::format(
        R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-linecap="round" stroke-linejoin="round"/>)",
        path, colour.Text(), width);
}

void Drawing::Glaze(const Outline& outline, Colour colour, double opacity)
{
    m_body += fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{:.2f}"/>)", PathOf(outline), colour.Text(), opacity);
}

void Drawing::Motif(std::string_view name, Point centre, double size, double turn, bool mirrored)
{
    // Size becomes a scale on the motif's own side. The viewport below starts at minus half that
    // side, so turning and mirroring pivot on the centre.
    const auto placed = Placed(centre, turn, size / Motifs::kSide, mirrored);
    // A viewport of its own, because a few motifs keep stray shapes outside their square.
    m_body += fmt::format(R"(<svg x="{0}" y="{0}" width="{1}" height="{1}">{2}</svg>)", -Motifs::kSide / 2,
        Motifs::kSide, m_motifs.Fragment(name, NewId()));
}

// Call it once every Group has ended, or the closing tags are still lacking.
std::string Drawing::Document() const
{
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {0}\">\n{1}</svg>\n", kSide, m_body);
}

std::string Drawing::Fill(Paint paint)
{
    // Equal ends need no gradient. Otherwise the definition goes into the body while the caller is
    // still formatting its element, and so lands before it.
    if (paint.top.rgb == paint.bottom.rgb) return paint.top.Text();

    const std::string id = NewId();
    m_body += fmt::format(
        R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        id, paint.top.Text(), paint.bottom.Text());
    return "url(#" + id + ")";
}

std::string Drawing::NewId()
{
    return fmt::format("n{}-", ++m_ids);
}

} // namespace ContentTool::Compose
