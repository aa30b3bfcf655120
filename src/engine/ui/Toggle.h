#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Of the toggles that join it, at most one is on, and a tap cannot turn that one off.
class ToggleGroup : public Component {};

/// On or off, changed by a tap. It has no look of its own.
class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false);

    bool IsOn() const;
    /// Raises `changed` when it changes, as a tap does.
    void SetOn(bool isOn);
    /// Raises only `shownChanged`.
    void SetOnQuietly(bool isOn);

    Ref<ToggleGroup> GetGroup() const;
    void SetGroup(Ref<ToggleGroup> group);

    Event<bool> changed;
    /// For its look: raised before `changed`, and by quiet changes too.
    Event<bool> shownChanged;

    void OnClick(const PointerEvent& event) override;
};

} // namespace Engine
