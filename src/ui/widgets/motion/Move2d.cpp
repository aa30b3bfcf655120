/*
 * Walks a node to its target at a velocity fixed on start, then removes the component.
 */
#include "ui/widgets/motion/Move2d.h"

#include "engine/core/Time.h"

namespace Palwick {

void Move2d::Stop()
{
    m_delta = 0;
    m_stopped = true;
    // Summed frame steps may miss the target slightly, so arrival sets it outright.
    GetNode().SetLocalPosition(m_to);
    Remove();
}

void Move2d::OnStart()
{
    if (m_duration > 0) m_units = (m_to - GetNode().LocalPosition()) / m_duration;
}

void Move2d::OnUpdate()
{
    if (m_stopped) return;
    m_delta += Time::Delta();
    if (m_delta > m_duration || Approximately(m_delta, m_duration))
        Stop();
    else
        GetNode().SetLocalPosition(GetNode().LocalPosition() + m_units * Time::Delta());
}

} // namespace Palwick
