#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of what the player operates. It gives its node a `TouchArea`.
class Control : public Component, public PressHandler {
public:
    /// Its own switch. One that is off still swallows touches.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Running, interactable, and in no group that is not.
    bool IsUsable() const;

    /// For its look: a finger went down on it or left it, and its own switch changed.
    Event<bool> pressedChanged;
    Event<bool> interactableChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    void SetPressed(bool isPressed);

    bool m_isInteractable = true;
    bool m_isPressed = false;
};

} // namespace Engine
