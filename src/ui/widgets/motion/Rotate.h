#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Spins its node, for a while or for ever, and then puts it back.
class Rotate : public Component {
public:
    void UpdateRotate(float seconds);
    float GetRotateDegrees(float seconds) const;

    bool forever = false;
    /// The seconds left.
    float rotateTime = 0;
    /// Degrees a second.
    int rotateSpeed = 60;
    /// 1 is clockwise.
    int direction = 1;
    float speedFactor = 1;

private:
    void OnStart() override { m_oriRotation = GetNode().Rotation(); }
    void OnUpdate() override;

    float m_oriRotation = 0;
};

} // namespace Palwick
