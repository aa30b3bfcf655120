#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/Sorting.h"

#include <vector>

namespace Engine {

/// Where a node ends up once the transforms, groups, masks and sortings on and above it have had their say.
struct Placement {
    Node* node = nullptr;
    /// From the node's own space to pixels.
    Affine toPixels;
    /// What the masks leave, in pixels.
    Rect clip;
    float alpha = 1;
    bool blocksTouches = true;
    Layer layer = Layer::Default;
    int order = 0;
    /// Pixels in a unit of the node's root.
    float rootDensity = 1;
};

// The one order that drawing and hit-testing share: active nodes, from the back to the front.

/// Those of every canvas, on a screen of this many pixels.
std::vector<Placement> StackScreen(PixelSize pixels);
/// A node and those below it, with its rectangle stretched over this many pixels, whatever is above it.
std::vector<Placement> StackSubtree(Node& top, PixelSize pixels);

} // namespace Engine
