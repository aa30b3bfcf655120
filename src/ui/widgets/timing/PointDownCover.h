#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Calls an action, once, when the player has not touched the screen for five seconds.
class PointDownCover : public Component {
public:
    void SetTimeOutAction(Action action) { m_actionTimeOut = std::move(action); }

    void OnTouchBegan() { Restart(false); }
    void OnTouchEnded() { Restart(true); }

private:
    void OnStart() override { Restart(true); }
    void OnUpdate() override;
    void Restart(bool isCounting);

    float m_fIdleTime = 0;
    bool m_bCountingTime = false;
    int m_nOpenDialogCount = -1;
    Action m_actionTimeOut;
};

} // namespace Palwick
