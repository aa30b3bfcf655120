#pragma once

#include "engine/core/Delegate.h"

/// Calls back after an interval of game time, once or again and again, while it is in the `RynTimerMgr`.
class RynTimer {
public:
    void Update(float dt);
    /// Forgets the callback and leaves the manager.
    void Invalid();

    float interval = 0;
    bool repeated = false;
    Engine::Delegate<void(RynTimer&)> timeoutDelegate;
    float duration = 0;
};
