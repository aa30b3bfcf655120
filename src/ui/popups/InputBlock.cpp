/*
 * Ties the manager's block panel to an object's lifetime; without a manager it does nothing.
 */
#include "ui/popups/InputBlock.h"

#include "ui/popups/UIManager.h"

namespace Palwick {

InputBlock::InputBlock(Action onTap) : m_manager(UIManager::Find())
{
    if (m_manager) m_manager->TriggerBlockPanel(true, std::move(onTap));
}

InputBlock& InputBlock::operator=(InputBlock&& other) noexcept
{
    // The old block ends with `previous`; self-assignment changes nothing.
    InputBlock previous(std::move(other));
    std::swap(m_manager, previous.m_manager);
    return *this;
}

InputBlock::~InputBlock()
{
    if (m_manager) m_manager->TriggerBlockPanel(false);
}

} // namespace Palwick
