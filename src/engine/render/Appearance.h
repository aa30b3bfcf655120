#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace Engine {

struct Shadow {
    Color color = kTransparent;
    float blur = 0;
    Vec2 offset;
};

/// A rounded rectangle, in a node's own space, to which the renderer cuts a mesh with a smooth edge.
struct Contour {
    Rect rect;
    float cornerRadius = 0;
    /// Only a band this wide along the edge is left. 0 for all of it.
    float outlineWidth = 0;
    Shadow shadow;
};

/// How a graphic's mesh is to be drawn.
struct Appearance {
    Color tint;
    std::optional<Contour> contour;
    bool repeatsTexture = false;
    /// The mesh is made of whole pixels, so the node's origin is moved to the nearest one.
    bool snapsToPixels = false;
};

/// Real pixels in a unit: of the canvas or the camera, and of the node that is being drawn.
struct PixelDensity {
    float ofRoot = 1;
    float ofNode = 1;
};

} // namespace Engine
