#pragma once

#include "compose/scenery/Scene.h"

namespace ContentTool::Compose {

/// One of several skies with a sun and clouds, reaching its lowest colour at the horizon.
void DaySky(Scene& scene, double horizon);
/// Wavy bands from one colour at the top of the picture to another at `bottom`.
void Bands(Scene& scene, Colour high, Colour low, double bottom, int count);
/// Rays from a point, fading from the inner colour to the outer in `rings` steps.
void Rays(Scene& scene, Point centre, Colour inner, Colour outer, int rays, int rings);
void Sun(Scene& scene, Point centre, double radius);
void Cloud(Scene& scene, Point base, double width);
void Stars(Scene& scene, int count, double bottom, double clearing);

} // namespace ContentTool::Compose
