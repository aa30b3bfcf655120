#pragma once

#include "engine/render/Appearance.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// A mesh with all that decides its pixels.
struct Drawing {
    /// The mesh is one upright quad that fills the contour.
    bool IsWholeQuad() const;
    bool IsOpaque() const;
    /// Its tint, shader and texture cover whatever lies behind, where the vertices do.
    bool HasOpaqueLook() const;
    /// Its contour is round, hollow, turned or very thin, and so needs the shader for edges.
    bool NeedsEdge() const;

    const Mesh* mesh = nullptr;
    Affine toPixels;
    Color tint;
    std::optional<Contour> contour;
    DrawState state;
};

/// Appends drawings to a list in as few calls as their order allows. On a software rasteriser every pixel counts, so
/// only the rim of a large rounded shape goes through the shader for edges; its inside is copied, or left out.
class Batcher {
public:
    explicit Batcher(DrawList& list) : m_list(list) {}

    void Add(const Drawing& drawing);
    /// Leaves the mesh out when it lies wholly outside the clip, and draws it without blending when it is opaque.
    void AddBuffered(const Drawing& drawing, MeshBuffer& buffer);

private:
    void AddShadow(const Drawing& drawing);
    void AddRoundedQuad(const Drawing& drawing);
    void AddTriangles(const Drawing& drawing);

    /// `outer` without `hole`, which may be empty.
    template <class MakeVertex>
    void AddFrame(const DrawState& state, const Rect& outer, const Rect& hole, MakeVertex vertexAt);
    /// Accounts for the indices from `firstIndex` on.
    void Close(const DrawState& state, size_t firstIndex);

    DrawList& m_list;
};

} // namespace Engine
