#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Tells, in every frame, whether its node's position is still in sight or has gone up to the top of the screen.
class VisibleCtrl : public Component {
public:
    /// In pixels: a position that is nearer to the top than this counts as gone.
    static constexpr float kTopBand = 54;

    void SetCallBacks(Action visibleCallback, Action inVisibleCallback);

private:
    void OnLateUpdate() override;

    Action m_visibleCallback;
    Action m_inVisibleCallback;
};

} // namespace Palwick
