#pragma once

#include "bake/Level.h"

namespace ContentTool::Baking {

/// More than this cannot be drawn sixty times a second without a graphics card.
constexpr size_t kMostTriangles = 30'000;

/// Refuses a level that could not be played to its end, or would show a hole. It looks at nothing but the level.
void CheckLevel(const Level& level);

} // namespace ContentTool::Baking
