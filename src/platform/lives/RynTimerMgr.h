#pragma once

#include "platform/bridge/CurrentComponent.h"
#include "platform/lives/RynTimer.h"

/// Moves the service timers on, newest first. A callback may add and remove timers.
class RynTimerMgr : public CurrentComponent<RynTimerMgr> {
public:
    void AddTimer(std::shared_ptr<RynTimer> timer) { m_timers.push_back(std::move(timer)); }
    void RemoveTimer(const RynTimer& timer);

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<RynTimer>> m_timers;
};
