#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Toggle;

/// Of the toggles that join it, at most one is on, and a tap cannot turn that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_members;
};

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

private:
    void Change(bool isOn, bool isQuiet);
    void TurnOthersOff(bool isQuiet);

    bool m_isOn;
    Ref<ToggleGroup> m_group;
};

} // namespace Engine
