#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Stacking.h"

namespace Engine {

class Texture;

/// Turns the graphics of stacked nodes into a frame. What is clear, masked away, off the target or under an opaque
/// shape that covers the target is left out.
DrawList Paint(const std::vector<Placement>& stack, PixelSize size, Color background);

/// Replaces a texture's pixels with the mesh's triangles in their vertices' own colours, unblended, over the
/// background. The mesh's units are the texture's pixels: it may be a map of areas, drawn where a rasteriser would.
void DrawFlat(const Mesh& mesh, Texture& target, Color background);

} // namespace Engine
