/*
 * Builds a mesh when it is asked for and keeps it, along with its buffer, until something makes it
 * stale. A change of texture or size does so, while a new colour or material merely asks for
 * another frame. `Buffer` and `EditVertices` go through `GetMesh` first, so both work on a current
 * mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/scene/Node.h"

namespace Engine {

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_color, color) != color) RequestDraw();
}

void Graphic::SetTexture(Ref<Texture> texture)
{
    // The flag is compared too: once a given texture has gone, setting none must still clear the
    // flag, or the graphic would go on counting as one that lacks its texture.
    if (texture == m_texture && m_wasGivenTexture == bool(texture)) return;
    m_wasGivenTexture = bool(texture);
    m_texture = std::move(texture);
    InvalidateMesh();
}

void Graphic::SetMaterial(Ref<Material> material)
{
    m_material = std::move(material);
    RequestDraw();
}

void Graphic::InvalidateMesh()
{
    m_isMeshStale = true;
    RequestDraw();
}

const Mesh& Graphic::GetMesh()
{
    if (!m_isMeshStale) return m_mesh;
    // The buffer was made from the old mesh; `Buffer` makes another on demand.
    m_buffer.reset();
    m_mesh.Clear();
    BuildMesh(m_mesh);
    // Cleared before the effects run, so that one which invalidates the mesh in `Modify` still
    // gets it built again.
    m_isMeshStale = false;
    for (MeshEffect* effect : GetNode().FindAll<MeshEffect>())
        if (effect->IsEnabled()) effect->Modify(m_mesh);
    return m_mesh;
}

MeshBuffer& Graphic::Buffer()
{
    GetMesh();
    if (!m_buffer) m_buffer = std::make_shared<MeshBuffer>(m_mesh);
    return *m_buffer;
}

Vertex* Graphic::EditVertices(size_t first, size_t count)
{
    const size_t total = GetMesh().vertices.size();
    // Subtracting keeps a huge `count` from overflowing `first + count`.
    if (first > total || count > total - first) throw Error("ArgumentOutOfRange", "the mesh has no such vertices");
    if (m_buffer) m_buffer->MarkEdited(first, count);
    RequestDraw();
    // The pointer is good until the mesh is next rebuilt.
    return m_mesh.vertices.data() + first;
}

void Graphic::RequestDraw() const
{
    if (IsRunning()) App().RequestDraw();
}

void Graphic::OnResize()
{
    InvalidateMesh();
}

void MeshEffect::InvalidateMeshes()
{
    for (Graphic* graphic : GetNode().FindAll<Graphic>())
        graphic->InvalidateMesh();
}

} // namespace Engine
