/*
 * Keeps the pressed state and decides whether a control may act. A press counts only on a usable
 * control, while a release, disabling or a change of the switch ends it, and listeners hear of
 * real changes alone.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

void Control::SetInteractable(bool isInteractable)
{
    if (std::exchange(m_isInteractable, isInteractable) == isInteractable) return;
    // Comes before the event, so that listeners find the press already ended.
    SetPressed(false);
    interactableChanged(isInteractable);
}

bool Control::IsUsable() const
{
    return IsRunning() && m_isInteractable && IsInteractableInTree(GetNode());
}

void Control::OnPointerDown(const PointerEvent&)
{
    if (IsUsable()) SetPressed(true);
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnAttach()
{
    GetNode().GetOrAdd<TouchArea>();
}

void Control::OnDisable()
{
    SetPressed(false);
}

void Control::SetPressed(bool isPressed)
{
    if (std::exchange(m_isPressed, isPressed) != isPressed) pressedChanged(isPressed);
}

} // namespace Engine
