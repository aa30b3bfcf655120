#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A large mesh on the graphics card. Its graphic owns both, and drops the buffer when it builds the mesh again.
class MeshBuffer {
public:
    explicit MeshBuffer(const Mesh& mesh);
    MeshBuffer(const MeshBuffer&) = delete;
    ~MeshBuffer();

    void MarkEdited(size_t first, size_t count);
    /// Differs from that of any other contents.
    uint64_t Revision() const { return m_revision; }

    /// Every vertex is fully opaque. Worked out again after an edit, when next asked.
    bool HasOpaqueVertices();
    /// Of all the vertices, in the mesh's own space; worked out again after an edit.
    const Rect& Bounds();

    void SendEdits();
    /// Sends the edited vertices, and draws all the triangles with the current program.
    void Draw();

private:
    struct Range {
        size_t first = 0;
        size_t count = 0;
    };

    void Measure();

    const Mesh& m_mesh;
    std::vector<Range> m_edits;
    uint64_t m_revision;
    uint64_t m_measuredRevision = 0;
    bool m_hasOpaqueVertices = false;
    Rect m_bounds;
    unsigned m_vertexArray = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
};

} // namespace Engine
