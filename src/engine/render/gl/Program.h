#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// Where the programs take each part of a vertex.
namespace Attribute {
inline constexpr unsigned Position = 0, Uv = 1, Color = 2, InShape = 3, Core = 4, Edge = 5;

/// Points an attribute of the bound vertex array into the bound buffer: at floats, or for `Color` at bytes.
void Describe(unsigned attribute, int components, size_t stride, size_t offset);
} // namespace Attribute

/// The texture units of `Shader::RegionMap`'s maps; the art is on the first.
namespace RegionMapUnit {
inline constexpr int Regions = 1, Looks = 2, Lines = 3;
} // namespace RegionMapUnit

/// One variant of the shaders, holding only what its draw calls need: a software rasteriser pays for every line.
class Program {
public:
    explicit Program(const DrawState& state);

    void Use(const DrawCall& call, PixelSize target) const;

private:
    unsigned m_program;
    int m_toClip;
    int m_tint;
    int m_stroke;
    int m_rim;
    int m_regionMap;
    int m_patternLight;
    int m_patternDark;
    int m_linesTint;
};

} // namespace Engine
