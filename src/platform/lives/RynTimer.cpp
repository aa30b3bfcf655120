/*
 * Adds up game time and calls back at most once per update; a repeating timer carries the excess
 * into its next interval.
 */
#include "platform/lives/RynTimer.h"

#include "platform/lives/RynTimerMgr.h"

void RynTimer::Update(float dt)
{
    duration += dt;
    if (duration < interval) return;
    timeoutDelegate(*this);
    if (repeated)
        duration -= interval;
    else
        Invalid();
}

void RynTimer::Invalid()
{
    timeoutDelegate = nullptr;
    if (RynTimerMgr* manager = RynTimerMgr::Find()) manager->RemoveTimer(*this);
}
