#pragma once

#include "engine/core/Calendar.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class ChallengeNewDayItem;

/// The challenge screen's calendar: a month of days between its two arrows. It only shows; the screen turns the months
/// and selects the days.
class ChallengeMonthCard : public Widget {
public:
    struct Options {
        /// With -1 or 1.
        Delegate<void(int step)> arrowTapped;
        Delegate<void(const Date& day)> dayTapped;
    };

    explicit ChallengeMonthCard(Options options) : m_options(std::move(options)) {}

    /// No day is marked afterwards.
    void RefreshCalendarItems(const Date& month);
    /// Marks that day alone, and gives its cell; neither, when the shown month does not have it.
    Ref<ChallengeNewDayItem> Mark(const Date& day);

private:
    View Layout() override;
    std::vector<View> CreateCalendarItems();

    Options m_options;
    Ref<Node> m_btnNextMonth;
    Ref<Node> m_btnPreMonth;
    Ref<Text> m_textCurMonth;
    std::vector<Ref<Node>> m_listWeekItems;
    std::vector<Ref<ChallengeNewDayItem>> m_listGoDayItems;
    Date m_month;
};

} // namespace Palwick
