#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Palwick {

// The movements that the challenge, the goals and the sign-in share.

/// Brings a stamp down on its place, from `scale` times its size and `offset` to the right. It needs a `Group`.
Routine StampDown(Ref<Node> stamp, float scale, float offset, float delay = 0);
/// The jolt that a stamp gives to what it lands on.
Routine Jolt(Ref<Node> node, int vibrato);
/// A short burst of stars at a world position.
void BurstStars(Node& parent, Vec2 position);
/// A picture with a `FlowingLight` of its own.
View Gleaming(Ref<Texture> texture, Vec2 size);

} // namespace Palwick
