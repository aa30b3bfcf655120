/*
 * Keeps a mesh's vertices and indices in buffers on the graphics card and sends only what changed.
 * Whoever edits the mesh reports the range through `MarkEdited`, which gives the contents a new
 * revision. The ranges wait until `SendEdits` or `Draw`, and the bounds and opacity until they are
 * asked for. The mesh is held by reference, so it must outlive this object.
 */
#include "engine/render/gl/MeshBuffer.h"

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {

namespace {

/// Beyond this many edits between two frames, sending the whole mesh is quicker.
constexpr size_t kMostEdits = 256;

template <class T>
GLsizeiptr BytesOf(size_t count)
{
    return static_cast<GLsizeiptr>(count * sizeof(T));
}

} // namespace

MeshBuffer::MeshBuffer(const Mesh& mesh) : m_mesh(mesh), m_revision(GlContext::NextRevision())
{
    GlContext::Require();
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, BytesOf<Vertex>(mesh.vertices.size()), mesh.vertices.data(), GL_DYNAMIC_DRAW);
    // The vertex array remembers this binding, so `Draw` need only bind the array. Indices are
    // sent here alone: later edits may change vertices, but neither the indices nor the number of
    // vertices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf<uint32_t>(mesh.indices.size()), mesh.indices.data(), GL_STATIC_DRAW);
    Attribute::Describe(Attribute::Position, 2, sizeof(Vertex), offsetof(Vertex, position));
    Attribute::Describe(Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute::Describe(Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
}

MeshBuffer::~MeshBuffer()
{
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void MeshBuffer::MarkEdited(size_t first, size_t count)
{
    m_revision = GlContext::NextRevision();
    // The 257th edit folds the waiting ranges and itself into one that covers the whole mesh.
    if (m_edits.size() >= kMostEdits)
        m_edits = {{0, m_mesh.vertices.size()}};
    else
        m_edits.push_back({first, count});
}

bool MeshBuffer::HasOpaqueVertices()
{
    Measure();
    return m_hasOpaqueVertices;
}

const Rect& MeshBuffer::Bounds()
{
    Measure();
    return m_bounds;
}

void MeshBuffer::Measure()
{
    // Stores the current revision and compares the one before it. Revisions start at 1 and
    // `m_measuredRevision` at 0, so the first call measures.
    if (std::exchange(m_measuredRevision, m_revision) == m_revision) return;
    // An empty mesh counts as opaque, with a default rectangle as its bounds.
    m_hasOpaqueVertices = true;
    if (m_mesh.vertices.empty()) {
        m_bounds = {};
        return;
    }
    Vec2 min = m_mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : m_mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        m_hasOpaqueVertices = m_hasOpaqueVertices && vertex.color.a == 255;
    }
    m_bounds = Rect::Between(min, max);
}

void MeshBuffer::SendEdits()
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    // Values are read from the mesh now, so vertices edited twice are sent in their latest state.
    for (const Range edit : std::exchange(m_edits, {}))
        glBufferSubData(GL_ARRAY_BUFFER, BytesOf<Vertex>(edit.first), BytesOf<Vertex>(edit.count),
            m_mesh.vertices.data() + edit.first);
}

void MeshBuffer::Draw()
{
    glBindVertexArray(m_vertexArray);
    SendEdits();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace Engine
