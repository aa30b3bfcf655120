#pragma once

#include "compose/scenery/Scene.h"

namespace ContentTool::Compose {

/// Land below the crest, lit from above.
void Hill(Scene& scene, const Wave& crest, Colour colour);
/// A hill divided into fields that widen towards the viewer.
void Fields(Scene& scene, const Wave& crest, Colour colour, int count);
/// A range of faceted, snow-capped peaks that stand on `foot`.
void Mountains(Scene& scene, double foot, double height, Colour colour, int count);
/// Rows of waves from `top` to `bottom`, deepening in colour.
void Swell(Scene& scene, double top, double bottom, int rows);
void Pebbles(Scene& scene, int count, double top, double bottom, Colour colour);

constexpr Colour kSand{0xf6dca4};

} // namespace ContentTool::Compose
