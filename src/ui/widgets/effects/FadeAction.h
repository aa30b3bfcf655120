#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Swings the alpha of its node's texts and images between two values.
class FadeAction : public Component {
public:
    /// Call it after changing the opacities or the time.
    void SetFadeSpeed();

    /// How often it reaches either opacity.
    int times = 0;
    /// Goes on whatever `times` says.
    bool fading = false;
    bool fadeChild = true;
    float fadeTime = 1;
    float minOpacity = 0;
    float maxOpacity = 1;
    bool restore = true;
    float startDelay = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine WaitToStart();
    float CurrentAlpha() const;
    void SetAlpha(float alpha);

    /// Texts before images: the first sets the pace.
    std::vector<Ref<Graphic>> m_graphics;
    float m_oldAlpha = 1;
    float m_fadeSpeed = 0;
    bool m_isStart = false;
};

} // namespace Palwick
