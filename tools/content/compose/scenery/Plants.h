#pragma once

#include "compose/scenery/Scene.h"

namespace ContentTool::Compose {

enum class PetalKind { Pointed, Round, Flame, Diamond };

/// Path data for a petal that rises from the origin.
std::string Petal(PetalKind kind, double width, double length);

/// Leaves and fronds grow from `base` in the direction `turn`.
void Leaf(Scene& scene, Point base, double turn, double length, Colour colour);
/// A broad leaf, striped between its veins.
void VeinedLeaf(Scene& scene, Point base, double turn, double length, Colour colour);
void Frond(Scene& scene, Point base, double turn, double length, Colour colour);

/// A flower head seen from above, of a kind that the dice choose.
void Bloom(Scene& scene, Point centre, double radius, Colour colour);
/// Small flowers and tufts of grass between two heights.
void Wildflowers(Scene& scene, int count, double top, double bottom);
void Tuft(Scene& scene, Point base, double height, Colour colour);
void Pine(Scene& scene, Point base, double height, Colour colour, bool snowy = false);
void RoundTree(Scene& scene, Point base, double height, Colour colour);
void Acacia(Scene& scene, Point base, double height, Colour colour);

constexpr Colour kBark{0x8a5a3c};

} // namespace ContentTool::Compose
