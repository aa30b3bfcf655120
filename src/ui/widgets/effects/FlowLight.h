#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Moves a streak of light from left to right, over and over.
class FlowLight : public Component {
public:
    Ref<Image> light;
    /// Units a frame.
    float speed = 3;
    /// To either side of its anchor.
    float range = 100;

private:
    void OnUpdate() override;
};

} // namespace Palwick
