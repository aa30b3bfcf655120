#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class FlowingLight;

/// The challenge screen's bar of a month's crown points, with a trophy at each quarter. It remembers what it last
/// showed, so that a return from colouring can tell what is new.
class ChallengeTrophyBar : public Widget {
public:
    static int TierOf(const Date& month);
    static float GetSliderTrophyProgress(const Date& month);

    /// Gives the slide to the month's points, which is not active when the bar has no way to go.
    Tween RefreshSliderTrophy(const Date& month);
    void StopSliding() { m_tweenerSlider.Kill(); }
    int ShownTier() const { return m_curMonthTrophy; }
    /// Those above the shown tier stay pale.
    void LightTrophies();
    /// The shown tier's trophy swells, and a copy of it flies across `stage` into `room`.
    Routine CelebrateTrophy(Ref<Node> stage, Ref<Node> room);

private:
    View Layout() override;

    Ref<Slider> m_sliderTrophy;
    std::vector<Ref<FlowingLight>> m_flowingLights;
    Tween m_tweenerSlider;
    int m_curMonthTrophy = 0;
    std::optional<float> m_oldSliderTrophyProgress;
};

} // namespace Palwick
