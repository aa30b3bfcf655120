#pragma once

#include "engine/anim/Tween.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Makes the control on its node answer a finger: it dips at once, springs back, and is dimmed while switched off.
/// It works on top of whatever scale the node has, and lets go as soon as anything else changes that.
class PressEffect : public Component {
private:
    void OnAttach() override;

    void OnPressedChanged(bool isPressed);
    void SetDip(float dip);

    Tween m_springBack;
    Vec2 m_restingScale;
    std::optional<Vec2> m_dippedScale;
};

} // namespace Palwick
