#pragma once

#include "engine/core/Calendar.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class FlowingLight;

/// A day of the challenge calendar: its number, or the crown that it has earned.
class ChallengeNewDayItem : public Widget {
public:
    /// Without a date the cell is blank.
    void Reload(std::optional<Date> date, bool isPlayable, int state);
    void SetSelected(bool isSelected);
    void HideFace();

    /// Shows a crown with a gleam, which is waited for only when a trophy is to follow.
    Routine AnimateCrown(int newState, bool hasTrophy);
    Routine AnimateSelect();

private:
    View Layout() override;

    Ref<Node> m_goRoot;
    Ref<Text> m_textDay;
    Ref<Node> m_imgSelect;
    std::vector<Ref<FlowingLight>> m_flowingLights;
    bool m_isPlayable = false;
};

} // namespace Palwick
