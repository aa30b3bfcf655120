#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The look of something that is on or off: a knob in a track. It only shows; whoever owns the setting sets it.
class Switch : public Widget {
public:
    void SetOn(bool isOn, bool isAnimated = true);
    bool IsOn() const { return m_isOn; }

private:
    View Layout() override;
    void Pose(float share);

    Ref<Image> m_track;
    Ref<Node> m_knob;
    float m_share = 0;
    bool m_isOn = false;
};

} // namespace Palwick
