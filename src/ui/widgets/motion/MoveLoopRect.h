#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Moves a node to and fro about its anchored position, for ever.
class MoveLoopRect : public Component {
public:
    /// Its own node, unless this is set.
    Ref<Node> rectTrans;
    float velocityX = 0;
    float offsetX = 0;
    float velocityY = 0;
    float offsetY = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 m_oriPos;
};

} // namespace Palwick
