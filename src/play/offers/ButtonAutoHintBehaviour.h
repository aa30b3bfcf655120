#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Engine {
class Animator;
}

namespace Palwick {

/// The button that offers tools to an idle player. It slides in whenever it becomes active, and bounces now and then.
class ButtonAutoHintBehaviour : public Widget {
public:
    static constexpr int kHints = 2;
    static constexpr int kBrushes = 1;

    void SetOffersBrush(bool offersBrush);
    /// The ring around it drains from full, and turns from green to red.
    void StartCountdown();
    void StopCountdown();

    /// Slides out, and hides itself.
    void HideAni();
    /// Shrinks away where it is.
    void Vanish();

private:
    View Layout() override;
    void OnEnable() override;
    void OnDisable() override;

    void PunchScale();
    void StopMoving();

    Ref<Animator> m_animator;
    Ref<Image> m_imageAutoFill;
    Ref<Node> m_goTool;
    Ref<Node> m_goAnimationHint;
};

} // namespace Palwick
