#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Swings its node's scale between the one that it starts with and another.
class ScaleAction : public Component {
public:
    /// Starts afresh, from the present scale.
    void SetScaleInfo(float newTime, float newScale, int newTimes, bool restores, bool scalesX, bool scalesY);

    float scaleTime = 1;
    float scaleTo = 1.5f;
    /// How often it reaches either scale.
    int times = 0;
    bool restore = true;
    bool isScaleX = true;
    bool isScaleY = true;

private:
    void OnStart() override { SetScaleInfo(scaleTime, scaleTo, times, restore, isScaleX, isScaleY); }
    void OnUpdate() override;
    float CurrentScale() const { return isScaleX ? GetNode().Scale().x : GetNode().Scale().y; }

    float m_initScale = 1;
    float m_scaleSpeed = 0;
};

} // namespace Palwick
