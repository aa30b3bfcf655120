#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Sweeps a streak of light across its node, once for each call. The node needs a `Mask` to keep the light inside.
class FlowingLight : public Component {
public:
    /// Without a mask nothing happens, and there is no call back.
    void Flowing(Action callback = {});

    Ref<Image> light;
    float beginX = 0;
    float endX = 0;
    float time = 0;
};

} // namespace Palwick
