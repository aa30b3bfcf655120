/*
 * Updates the timers from a copy of the list, whose shared pointers keep a timer alive while its
 * own callback removes it.
 */
#include "platform/lives/RynTimerMgr.h"

#include "engine/core/Time.h"

void RynTimerMgr::RemoveTimer(const RynTimer& timer)
{
    std::erase_if(m_timers, [&](const auto& held) { return held.get() == &timer; });
}

void RynTimerMgr::OnUpdate()
{
    const std::vector<std::shared_ptr<RynTimer>> newestFirst(m_timers.rbegin(), m_timers.rend());
    for (const auto& timer : newestFirst)
        if (std::ranges::find(m_timers, timer) != m_timers.end()) timer->Update(Engine::Time::Delta());
}
