#pragma once

#include "framework/Prelude.h"

#include <array>

namespace Engine {
class Animator;
}

namespace Palwick {

/// Pops a gift package of three parts into view, and flies it to its button. The layout that holds it binds the parts.
class ButtonPackageBehaviour : public Component {
public:
    /// To a point of the world, where it calls back and is destroyed.
    void ShowAni(Vec2 endPos, Action callback);
    void StopAni();
    /// Waits to be opened.
    void WaitAni();

    std::array<Ref<Node>, 3> parts;
    Ref<Node> timeDisplay;
    Ref<Animator> animator;

private:
    void FlyTo(Vec2 endPos, const Action& callback);
};

} // namespace Palwick
