#pragma once

#include "bake/Level.h"

namespace ContentTool::Baking {

/// A patch of a picture that a player sees in one region's place with another's colour, outside the lines.
struct Stray {
    int region = 0;
    /// Its middle, in the images' pixels from the top left.
    Point centre;
    int pixels = 0;
};

/// Looks at a baked picture as the game shows it at its closest zoom, where the lines are thinnest, with every region
/// filled: each pixel takes the region whose triangles hold its centre, and shows the art. Finds the patches beside a
/// line whose colour is far from what the region shows away from its lines, and the places where two regions meet
/// with no line between them. A detail that lies inside a region, away from its lines, belongs to it.
std::vector<Stray> FindStrays(const Level& level, const Image& lineArt, const Image& art);

/// What a filled region shows while the picture is being coloured: beside its lines, the art from a little further in
/// wherever the art beside the line is unlike it, unless what lies further in is a detail of the region. The art as
/// drawn is what a finished picture shows.
Image WhileColouring(const Level& level, const Image& lineArt, const Image& art);

} // namespace ContentTool::Baking
