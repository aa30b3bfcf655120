/*
 * Lays out a fixed grid of day cells once and refills it in place for each month shown. `Layout`
 * binds the cells in reading order, and refreshing and marking index that list by cell number, so
 * the layout has to exist before either. `m_month` ties them together, since taps and marks are
 * translated between cell and date through it.
 */
#include "daily/challenge/ChallengeMonthCard.h"

#include "content/catalogue/LevelManager.h"
#include "daily/challenge/CalendarRules.h"
#include "daily/challenge/ChallengeNewDayItem.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

using namespace CalendarRules;

namespace {

constexpr float kArrowX = 140;

bool IsPlayable(const Date& day)
{
    // The date is tested first, so no level is looked up for a day still to come.
    return day <= Calendar::Today() && LevelManager::S().GetChallengeNewLevelInfoByDay(day.year, day.month, day.day);
}

} // namespace

View ChallengeMonthCard::Layout()
{
    const auto arrow = [this](std::string icon, int step) {
        // The step serves as both side and argument: -1 puts the arrow at x -140 and is what a tap
        // reports.
        return Tappable(Box(Icon(std::move(icon))).Size(kTouchSize))
            .At(Anchor::Center, {kArrowX * static_cast<float>(step), 0})
            .OnClick(this, [this, step] { m_options.arrowTapped(step); });
    };
    const auto weekday = [](int i) {
        return Box(Caption(Term("WeekdayInitial" + std::to_string(i))).At(Anchor::Center)).Grow();
    };
    // clang-format off
    return Card(Column(0,
        Box(arrow("chevron_left", -1).As("ButtonPreMonth", m_btnPreMonth),
            Heading("").As("TextCurMonth", m_textCurMonth).At(Anchor::Center),
            arrow("chevron_right", 1).As("ButtonNextMonth", m_btnNextMonth)).Height(kTouchSize),
        Row(0, Times(kWeekDays, weekday)).Height(Space::Huge),
        CreateCalendarItems()).Padding(Space::Small));
    // clang-format on
}

std::vector<View> ChallengeMonthCard::CreateCalendarItems()
{
    const auto day = [this](int cell) {
        return Make<ChallengeNewDayItem>().Bind(m_listGoDayItems).Grow().OnClick(this, [this, cell] {
            // Worked out at the tap, because the same cell stands for another day after a refresh.
            // A blank cell reports nothing.
            if (const auto date = DateOfCell(m_month, cell)) m_options.dayTapped(*date);
        });
    };
    const auto week = [&](int row) {
        return Row(0, Times(kWeekDays, [&](int column) { return day(row * kWeekDays + column); }))
            .Bind(m_listWeekItems)
            .Aligned(Align::Stretch)
            .Grow();
    };
    return Times(kCells / kWeekDays, week);
}

void ChallengeMonthCard::RefreshCalendarItems(const Date& month)
{
    m_month = month.FirstOfMonth();
    m_textCurMonth->SetText(m_month.MonthText());
    for (int cell = 0; cell < kCells; ++cell) {
        const std::optional<Date> date = DateOfCell(m_month, cell);
        const int state = date ? DataManager::S().GetChallengeNewDayState(*date) : 0;
        m_listGoDayItems[cell]->Reload(date, date && IsPlayable(*date), state);
    }
    // Cell 35 opens the sixth row. With the first on a Friday (5), a 31-day month ends on cell 35
    // and needs the row, while a 30-day month ends on 34 and hides it.
    m_listWeekItems.back()->SetActive(DateOfCell(m_month, kCells - kWeekDays).has_value());
    m_btnNextMonth->SetActive(m_month < Calendar::Today().FirstOfMonth());
    // With an earliest date of 10 October the arrow shows in November and is gone in October.
    m_btnPreMonth->SetActive(DataManager::ChallengeNewMinPlayDate() < m_month);
}

Ref<ChallengeNewDayItem> ChallengeMonthCard::Mark(const Date& day)
{
    const std::optional<int> marked = CellOfDate(m_month, day);
    // An empty `marked` equals no cell, so each one is unselected.
    for (int cell = 0; cell < kCells; ++cell)
        m_listGoDayItems[cell]->SetSelected(cell == marked);
    return marked ? m_listGoDayItems[*marked] : Ref<ChallengeNewDayItem>();
}

} // namespace Palwick
