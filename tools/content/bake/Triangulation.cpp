#include "bake/Triangulation.h"

#include "support/Refusal.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <map>
#include <memory>

namespace ContentTool::Baking {

namespace {

/// A border as one of its two regions walks it, with that region on the left.
struct Side {
    Corner to;
    Polyline points;
};

using SidesByStart = std::multimap<Corner, Side>;

Outline JoinSides(SidesByStart sides)
{
    Outline outline;
    while (!sides.empty()) {
        Polyline& ring = outline.emplace_back();
        // As many sides leave a corner as reach it, so the walk can only run out where it began.
        for (auto next = sides.begin(); next != sides.end();) {
            const Side side = std::move(sides.extract(next).mapped());
            ring.insert(ring.end(), side.points.begin(), side.points.end() - 1);
            next = sides.find(side.to);
        }
    }
    return outline;
}

struct Tessellation {
    struct Vertex {
        std::array<GLdouble, 3> position;
        int index;
    };

    Mesh mesh;
    /// The tessellator keeps pointers to these.
    std::deque<Vertex> vertices;
    bool failed = false;

    Vertex& Add(Point point)
    {
        vertices.push_back({{point.x, point.y, 0}, static_cast<int>(mesh.points.size())});
        mesh.points.push_back(point);
        return vertices.back();
    }

    static void OnVertex(void* vertex, void* self)
    {
        static_cast<Tessellation*>(self)->mesh.indices.push_back(static_cast<Vertex*>(vertex)->index);
    }

    static void OnCrossing(GLdouble* position, void**, GLfloat*, void** vertex, void* self)
    {
        *vertex =
            &static_cast<Tessellation*>(self)->Add({static_cast<float>(position[0]), static_cast<float>(position[1])});
    }

    static void OnError(GLenum, void* self) { static_cast<Tessellation*>(self)->failed = true; }

    /// Merely listening for edge flags gets separate triangles in place of fans and strips.
    static void OnEdgeFlag(GLboolean) {}
};

template <typename Function>
void Listen(GLUtesselator* tessellator, GLenum event, Function* function)
{
    gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(function));
}

} // namespace

std::vector<Outline> JoinOutlines(const std::vector<Border>& borders, int regionCount)
{
    std::vector<SidesByStart> sides(regionCount);
    for (const Border& border : borders) {
        if (border.left != kOutside) sides[border.left].emplace(border.from, Side{border.to, border.points});
        if (border.right != kOutside)
            sides[border.right].emplace(border.to, Side{border.from, {border.points.rbegin(), border.points.rend()}});
    }

    std::vector<Outline> outlines;
    outlines.reserve(sides.size());
    for (SidesByStart& ofRegion : sides)
        outlines.push_back(JoinSides(std::move(ofRegion)));
    return outlines;
}

Mesh Triangulate(const Outline& outline)
{
    Tessellation result;
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    Listen(tessellator, GLU_TESS_VERTEX_DATA, Tessellation::OnVertex);
    Listen(tessellator, GLU_TESS_COMBINE_DATA, Tessellation::OnCrossing);
    Listen(tessellator, GLU_TESS_ERROR_DATA, Tessellation::OnError);
    Listen(tessellator, GLU_TESS_EDGE_FLAG, Tessellation::OnEdgeFlag);
    // Smoothing can make two close borders cross. Under this rule the regions then overlap a little, and never part.
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessNormal(tessellator, 0, 0, -1);

    gluTessBeginPolygon(tessellator, &result);
    for (const Polyline& ring : outline) {
        gluTessBeginContour(tessellator);
        for (const Point point : ring) {
            Tessellation::Vertex& vertex = result.Add(point);
            gluTessVertex(tessellator, vertex.position.data(), &vertex);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);

    if (result.failed) throw Refusal("a region cannot be cut into triangles");
    return std::move(result.mesh);
}

} // namespace ContentTool::Baking
