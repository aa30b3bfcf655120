#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Vertex {
    /// In the node's own space.
    Vec2 position;
    /// (0, 0) is the texture's bottom-left corner.
    Vec2 uv;
    Color32 color;
};

struct Mesh {
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }

    /// Adds four vertices: bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Engine
