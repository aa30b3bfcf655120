#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Moves its node to and fro between local bounds for a while, and then puts it back.
class MoveLoop : public Component {
public:
    float velocityX = 0;
    float minX = 0;
    float maxX = 0;
    float velocityY = 0;
    float minY = 0;
    float maxY = 0;
    /// The seconds left.
    float timer = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::optional<Vec2> m_oriPos;
};

} // namespace Palwick
