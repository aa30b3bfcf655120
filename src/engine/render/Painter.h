#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Stacking.h"

namespace Engine {

/// Turns the graphics of stacked nodes into a frame. What is clear, masked away, off the target or under an opaque
/// shape that covers the target is left out.
DrawList Paint(const std::vector<Placement>& stack, PixelSize size, Color background);

} // namespace Engine
