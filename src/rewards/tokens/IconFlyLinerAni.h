#pragma once

#include "engine/anim/Ease.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Flies its icon in a straight line, or lets it swell and vanish. Either way its node is destroyed at the end.
class IconFlyLinerAni : public Component {
public:
    enum class ScaleState { Idle = -2, Shrinking = -1, Holding = 0, Growing = 1 };

    /// Between two points of the world.
    void SetCoinsFly(Vec2 startPos, Vec2 endPos);
    void StopFly();
    void doDistroy();
    void AlphaChage(float alpha);
    /// These icons never fade: it does nothing.
    void FadeInOrOut(float /*from*/, float /*to*/, Ease /*easeType*/, float /*changeTime*/, float /*delay*/) {}

    /// Its place among the icons that fly together.
    int index = 0;
    /// Set both to start the pulse, which waits while it flies.
    bool bScale = false;
    ScaleState scaleState = ScaleState::Idle;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Pulse(float step);

    Vec2 m_start;
    Vec2 m_end;
    float m_progress = 0;
    float m_scale = 1;
    bool m_isFlying = false;
};

} // namespace Palwick
