#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class LevelInfo;

/// The colouring screen's bar for a challenge picture, with a crown at a third of the colours and one at the end.
class ChallengeSlider : public Widget {
public:
    void ResetUI();
    void Refresh(const LevelInfo& levelInfo, int completedColorCount, int allColorCount);

private:
    View Layout() override;

    Ref<Node> m_goCircle1;
    Ref<Node> m_goCircle2;
    Ref<Image> m_imgCrown;
    Ref<Slider> m_slider1;
    Ref<Slider> m_slider2;
    int m_todayLevelId = 0;
};

} // namespace Palwick
