#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Turns its node over, once, about the vertical axis.
class FlipAction : public Component {
public:
    /// With `restore` it snaps back when it gets there. Unless `isLocal`, the angle includes those of its ancestors.
    explicit FlipAction(float flipTime = 1, float targetAngleY = 0, bool restore = true, bool isLocal = true)
        : m_flipTime(flipTime), m_targetAngleY(targetAngleY), m_restore(restore), m_isLocal(isLocal)
    {}

    /// Starts another turn, from the present angle.
    void SetFlipInfo(float flipTime, float targetAngleY, bool restore, bool isLocal);

private:
    void OnStart() override { SetFlipInfo(m_flipTime, m_targetAngleY, m_restore, m_isLocal); }
    void OnUpdate() override;

    float InheritedAngle() const;
    void SetAngle(float degrees);

    float m_flipTime;
    float m_targetAngleY;
    bool m_restore;
    bool m_isLocal;
    float m_initAngleY = 0;
    float m_flipSpeed = 0;
    bool m_canFlip = true;
};

} // namespace Palwick
