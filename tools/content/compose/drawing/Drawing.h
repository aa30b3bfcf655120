#pragma once

#include "compose/drawing/Colour.h"
#include "compose/drawing/Geometry.h"

#include <string>
#include <string_view>

namespace ContentTool {
class Motifs;
}

namespace ContentTool::Compose {

/// What a shape is filled with: a colour, or a fade from its top to its bottom. A fade bakes into one region.
struct Paint {
    Paint(Colour colour) : top(colour), bottom(colour) {}
    Paint(Colour from, Colour to) : top(from), bottom(to) {}

    Colour top;
    Colour bottom;
};

/// An SVG document in the making, painted from back to front.
class Drawing {
public:
    /// While it lives, what is drawn is moved or clipped.
    class [[nodiscard]] Group {
    public:
        Group(Drawing& drawing, const std::string& attributes);
        Group(const Group&) = delete;
        ~Group();

    private:
        Drawing& m_drawing;
    };

    explicit Drawing(const Motifs& motifs) : m_motifs(motifs) {}

    Group Placed(Point origin, double turn = 0, double scale = 1, bool mirrored = false);
    Group Clipped(const std::string& path);

    void Background(Paint paint);
    void Path(std::string_view path, Paint paint);
    void Shape(const Outline& outline, Paint paint);
    void Box(double left, double top, double width, double height, Paint paint, double corner = 0);
    void Disc(Point centre, double radius, Paint paint);
    void Oval(Point centre, double across, double down, Paint paint);
    void Line(std::string_view path, double width, Colour colour);
    /// Tints what is already there.
    void Glaze(const Outline& outline, Colour colour, double opacity);
    void Motif(std::string_view name, Point centre, double size, double turn = 0, bool mirrored = false);

    std::string Document() const;

private:
    std::string Fill(Paint paint);
    std::string NewId();

    const Motifs& m_motifs;
    std::string m_body;
    int m_ids = 0;
};

} // namespace ContentTool::Compose
