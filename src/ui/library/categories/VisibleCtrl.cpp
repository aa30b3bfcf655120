/*
 * Calls one of two callbacks in each late update, without remembering the last answer, so
 * receivers must cope with repeats.
 */
#include "ui/library/categories/VisibleCtrl.h"

#include "engine/core/Device.h"
#include "engine/ui/Canvas.h"

namespace Palwick {

void VisibleCtrl::SetCallBacks(Action visibleCallback, Action inVisibleCallback)
{
    m_visibleCallback = std::move(visibleCallback);
    m_inVisibleCallback = std::move(inVisibleCallback);
}

void VisibleCtrl::OnLateUpdate()
{
    // Screen y grows upwards: a height of 1920 puts the limit at 1866.
    const float limit = Device::S().ScreenSize().AsVec2().y - kTopBand;
    WorldToScreen(GetNode().WorldPosition()).y > limit ? m_inVisibleCallback() : m_visibleCallback();
}

} // namespace Palwick
