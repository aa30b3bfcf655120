#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Animator;
}

namespace Palwick {

/// Lets an animator run in short pulses, as for a gift box that rattles now and then.
class AnimatorCtr : public Component {
public:
    float delay = 0;
    float duration = 0.3f;
    float interval = 3;
    /// Its own node's, unless this is set.
    Ref<Animator> animator;
    bool resetScaleWhenStop = false;
    bool resetRotationWhenStop = false;

private:
    void OnCreate() override;
    void OnEnable() override { RestFor(delay); }
    void OnDisable() override;

    void RestFor(float seconds);
    void Execute();
    void StopExe();

    Vec2 m_localScale;
    float m_rotation = 0;
    float m_rotationY = 0;
};

} // namespace Palwick
