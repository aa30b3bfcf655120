#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the nodes below it, and their touches, to its node's upright rectangle. What lies wholly outside is not drawn.
class Mask final : public Component {};

} // namespace Engine
