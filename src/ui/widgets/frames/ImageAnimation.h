#pragma once

#include "engine/anim/Tween.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Runs its node's image through some pictures, and rests on the one that ends a pass.
class ImageAnimation : public Component {
public:
    std::vector<Ref<Texture>> sprites;
    float interval = 0.1f;
    /// The pause after each pass.
    float delays = 0;
    int times = kForever;
    /// Backwards.
    bool revert = false;

private:
    void OnStart() override { Show(m_frameNO); }
    void OnUpdate() override;
    void Show(size_t frame);

    float m_timer = 0;
    float m_pause = 0;
    size_t m_frameNO = 0;
};

} // namespace Palwick
