/*
 * Holds a toggle's state and keeps its group to one lit member. Taps and setters all go through
 * `Change`, which turns the others off before raising its own events.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

Toggle::Toggle(bool isOn) : m_isOn(isOn) {}

bool Toggle::IsOn() const
{
    return m_isOn;
}

void Toggle::SetOn(bool isOn)
{
    Change(isOn, false);
}

void Toggle::SetOnQuietly(bool isOn)
{
    Change(isOn, true);
}

Ref<ToggleGroup> Toggle::GetGroup() const
{
    return m_group;
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    // Sweeps out null references along with this toggle.
    if (m_group) std::erase_if(m_group->m_members, [this](const auto& member) { return !member || member == this; });
    m_group = std::move(group);
    if (m_group) m_group->m_members.emplace_back(this);
    // A toggle that joins while on wins over the member that was on, and that member raises
    // `changed`.
    if (m_isOn) TurnOthersOff(false);
}

void Toggle::OnClick(const PointerEvent&)
{
    if (IsUsable() && !(m_isOn && m_group)) SetOn(!m_isOn);
}

void Toggle::Change(bool isOn, bool isQuiet)
{
    if (std::exchange(m_isOn, isOn) == isOn) return;
    if (isOn) TurnOthersOff(isQuiet);
    // A listener of one of the others may have changed it back, and that has been told already.
    if (m_isOn != isOn) return;
    shownChanged(isOn);
    if (!isQuiet) changed(isOn);
}

void Toggle::TurnOthersOff(bool isQuiet)
{
    if (!m_group) return;
    // A copy, because listeners run inside the loop and may join or leave the group, which would
    // invalidate its iterators.
    const auto members = m_group->m_members;
    for (const Ref<Toggle>& member : members)
        if (m_isOn && member && member != this) member->Change(false, isQuiet);
}

} // namespace Engine
