#pragma once

#include "engine/render/Appearance.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class MeshBuffer;
class Texture;

/// Something drawn: a mesh, built when it is next needed, with a texture and a material. A node's graphics are drawn in
/// the order in which they were added, and before its children. One whose texture has gone draws nothing.
class Graphic : public Component {
public:
    /// Multiplies the mesh's own colours, at no cost.
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    Ref<Texture> GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture);
    Ref<Material> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material);

    /// The mesh is to be built again. Resizing the node does this too.
    void InvalidateMesh();
    /// Built now if need be, with the node's effects applied.
    const Mesh& GetMesh();

    /// The renderer's part: asked before the mesh each time that the graphic is drawn.
    virtual Appearance PrepareToDraw(PixelDensity /*density*/) { return {.tint = m_color}; }
    virtual bool LacksTexture() const { return m_wasGivenTexture && !m_texture; }
    /// Where a large mesh stays between frames.
    MeshBuffer& Buffer();

protected:
    /// `mesh` comes empty.
    virtual void BuildMesh(Mesh& mesh) = 0;

    /// Changes a few vertices of a large mesh in place; only they are sent to the graphics card again.
    Vertex* EditVertices(size_t first, size_t count);

    void RequestDraw() const;
    void OnResize() override;

private:
    Color m_color;
    Ref<Texture> m_texture;
    Ref<Material> m_material;
    Mesh m_mesh;
    std::shared_ptr<MeshBuffer> m_buffer;
    bool m_isMeshStale = true;
    bool m_wasGivenTexture = false;
};

/// Rewrites the meshes of the graphics on its node each time that they are built, while it is enabled.
class MeshEffect : public Component {
public:
    virtual void Modify(Mesh& mesh) = 0;

protected:
    /// Call it when the effect's settings change.
    void InvalidateMeshes();

    void OnEnable() override { InvalidateMeshes(); }
    void OnDisable() override { InvalidateMeshes(); }
};

} // namespace Engine
