#pragma once

#include "engine/input/Pointer.h"
#include "ui/animation/UIOrvBehaviour.h"

namespace Palwick {

/// A switch whose knob is slid or tapped to one side. Its node needs a touch area, and its view sets its parts.
class ToggleSlider : public UIOrvBehaviour, public PressHandler, public DragHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetToggle(bool isOn, bool animate);
    void Toggle() { SetToggle(!m_isOn, true); }

    bool defaultIsOn = true;
    Ref<Node> handle;
    Ref<Node> handleSlideArea;
    /// Seconds.
    float handleAnimSpeed = 0;
    bool handleFollowsMouse = false;

    // These three may be left out.
    Ref<Graphic> handleColorGraphic;
    Ref<Text> onText;
    Ref<Text> offText;
    Color handleOnColor = kWhite;
    Color handleOffColor = kWhite;

    Event<bool> valueChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { HandlePoint(event.position, false); }

    void HandlePoint(Vec2 screenPosition, bool isRelease);
    void StopHandle();
    /// From 0, which is off, to 1.
    void Draw(float share);
    float Reach() const { return handleSlideArea->Size().x / 2; }

    bool m_isOn = false;
    bool m_isHandleMoving = false;
    bool m_isHandleAnimating = false;
    bool m_toggleHasBeenSet = false;
};

/// On the knob: keeps a drag that starts there from a list around the switch.
class ToggleSliderHandle : public Component, public DragHandler {};

} // namespace Palwick
