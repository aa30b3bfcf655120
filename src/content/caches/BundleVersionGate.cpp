/*
 * Queues actions while the gate is closed, and runs them in order once the event opens it.
 */
#include "content/caches/BundleVersionGate.h"

#include "framework/events/EventSystem.h"

namespace Palwick {

void BundleVersionGate::Arm()
{
    m_isOpen = false;
    m_waiting.clear();
    // Taken off first, so that arming twice leaves one registration.
    EventSystem::S().UnRegister(eGameMessage::BundleVersionUpdate, this, &BundleVersionGate::Open);
    EventSystem::S().Register(eGameMessage::BundleVersionUpdate, this, &BundleVersionGate::Open);
}

void BundleVersionGate::DoAction(Action action)
{
    if (m_isOpen)
        action();
    else
        m_waiting.push_back(std::move(action));
}

void BundleVersionGate::Open()
{
    m_isOpen = true;
    // The queue is emptied before the walk, so an action may call DoAction or Arm without changing
    // the list being walked.
    for (const Action& action : std::exchange(m_waiting, {}))
        action();
}

} // namespace Palwick
