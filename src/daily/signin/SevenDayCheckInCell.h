#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// One day of the sign-in streak: a closed box, or what it held. The pop-up has seven.
class SevenDayCheckInCell : public Widget {
public:
    explicit SevenDayCheckInCell(int day) : m_day(day) {}

    void ShowBox();
    void ShowAward();
    void SetAwardNum(int factor);
    /// Pays what the box holds.
    void GetAward();
    /// The box rattles and bursts, and the award rises out of it.
    Routine OpenBox();
    /// Ticks the day off.
    Routine ShowAwardItem();

private:
    View Layout() override;

    int m_day;
    Ref<Node> m_outBox;
    Ref<Node> m_inBox;
    Ref<Node> m_gou;
    std::vector<Ref<Text>> m_num;
};

} // namespace Palwick
