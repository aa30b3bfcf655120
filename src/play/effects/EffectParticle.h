#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Marks a node as a particle effect.
class EffectParticle : public Component {};

} // namespace Palwick
