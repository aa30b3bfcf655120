#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace Engine {

class MeshBuffer;
class TextureStorage;

constexpr bool operator==(const Affine& a, const Affine& b)
{
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

/// A contour as the shader takes it, in pixels.
struct EdgeShape {
    /// From the middle to the centre of a corner's arc.
    Vec2 core;
    float radius = 0;
    /// How far inwards it is filled.
    float band = 0;
    /// The width over which it fades out.
    float softness = 1;

    bool operator==(const EdgeShape&) const = default;
};

struct BatchVertex {
    /// In the target's pixels.
    Vec2 position;
    Vec2 uv;
    Color32 color;
    /// From the middle of the shape.
    Vec2 inShape;
    EdgeShape shape;

    bool operator==(const BatchVertex&) const = default;
};

/// What the strokes of a distance field look like. Lengths are in the texture's pixels.
struct StrokeStyle {
    Vec2 textureSize;
    float width = 0;
    /// Added on each side.
    float spread = 0;
    /// Its alpha is how far the outermost pixel leans towards it.
    Color rim;

    bool operator==(const StrokeStyle&) const = default;
};

/// A texture that a shader reads besides the first. It needs no mipmaps: maps are read texel by texel, and lines as a
/// distance field.
struct TextureLayer {
    TextureStorage* texture = nullptr;
    uint64_t revision = 0;
    bool repeats = false;

    bool operator==(const TextureLayer&) const = default;
};

/// What `Shader::RegionMap` reads besides the art, which is the call's texture. The strokes are the call's too.
struct RegionMapStyle {
    TextureLayer regions;
    TextureLayer looks;
    TextureLayer lines;
    /// In pixels of the map of regions.
    float patternPeriod = 1;
    Color patternLight;
    Color patternDark;
    bool showsGray = false;
    Color linesTint = kTransparent;

    bool operator==(const RegionMapStyle&) const = default;
};

/// What triangles must share to be drawn in one call.
struct DrawState {
    Shader shader = Shader::Plain;
    TextureStorage* texture = nullptr;
    uint64_t textureRevision = 0;
    bool isMinified = false;
    bool repeats = false;
    bool hasEdge = false;
    bool blends = true;
    Rect clip;
    StrokeStyle stroke;
    std::optional<RegionMapStyle> regionMap;

    bool operator==(const DrawState&) const = default;
};

/// Some of the list's own indices, or a whole buffer with its transform and tint.
struct DrawCall {
    DrawState state;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    MeshBuffer* buffer = nullptr;
    uint64_t bufferRevision = 0;
    Affine toPixels;
    Color tint;

    bool operator==(const DrawCall&) const = default;
};

/// One frame as a value: two that are equal give the same pixels. It points at textures and buffers, so it can only be
/// drawn until the scene next changes.
struct DrawList {
    PixelSize size;
    Color background;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCall> calls;

    bool operator==(const DrawList&) const = default;
};

} // namespace Engine
