#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Engine {
class Animator;
}

namespace Palwick {

/// The free-coins button. It slides in from the left edge whenever it becomes active.
class ButtonAutoCoinBehaviour : public Widget {
public:
    static constexpr int kCoins = 100;

    /// Slides out, hides itself and calls back. It takes as long when it is hidden already.
    void HideAni(Action callBack = {});
    /// At once; a callback that was waiting is dropped.
    void Hide();

    /// The coin spins at the end of the next slide in.
    bool isPlayAnim = true;

private:
    View Layout() override;
    void OnEnable() override;

    Ref<Animator> m_animator;
};

} // namespace Palwick
