#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Cycles its node's image through some pictures, and rests on the first.
class FrameAnimation : public Component {
public:
    std::vector<Ref<Texture>> sprites;
    float interval = 0.1f;
    /// Whole cycles.
    int times = 0;

private:
    void OnStart() override { Show(m_frameNO); }
    void OnUpdate() override;
    void Show(size_t frame);

    float m_timer = 0;
    size_t m_frameNO = 0;
};

} // namespace Palwick
