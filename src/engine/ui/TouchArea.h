#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its node's rectangle catch touches, however clear it is. Graphics catch none; controls add one of these.
class TouchArea : public Component {
public:
    /// Reaches this far beyond the rectangle, for a control that looks smaller than a finger.
    float margin = 0;
};

/// The node of the foremost touch area at a screen position, or null.
Node* HitTest(Vec2 screenPosition);

} // namespace Engine
