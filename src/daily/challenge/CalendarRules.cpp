/*
 * Converts between dates and the cells of a month grid, and derives the calendar's other values,
 * all without keeping state.
 */
#include "daily/challenge/CalendarRules.h"

namespace Palwick {

std::optional<Date> CalendarRules::DateOfCell(const Date& month, int cell)
{
    // If the first is a Wednesday (3), cell 3 gives day 1, and cell 2 gives 0, which is refused.
    const int day = cell - month.FirstOfMonth().DayOfWeek() + 1;
    if (day < 1 || day > Date::DaysInMonth(month.year, month.month)) return std::nullopt;
    return Date{month.year, month.month, day};
}

std::optional<int> CalendarRules::CellOfDate(const Date& month, const Date& day)
{
    if (month.FirstOfMonth() != day.FirstOfMonth()) return std::nullopt;
    // With the first on cell 3, day 10 lies on cell 12.
    return month.FirstOfMonth().DayOfWeek() + day.day - 1;
}

std::optional<Date> CalendarRules::LatestDay(
    const Date& first, const Date& last, const std::function<bool(const Date&)>& isWanted)
{
    for (Date day = last; day >= first; day = day.AddDays(-1))
        if (isWanted(day)) return day;
    return std::nullopt;
}

std::string CalendarRules::DottedText(const Date& day)
{
    std::string text = day.Text();
    std::ranges::replace(text, '-', '.');
    return text;
}

float CalendarRules::TrophyProgress(int points, int daysInMonth)
{
    // The first three quarters take two thirds of a point a day each, and the last a whole one.
    const float perDay = static_cast<float>(points) / static_cast<float>(daysInMonth);
    // Both branches meet at 0.75: in a 30-day month 60 points give 2 a day and 0.75, and 90 points
    // give 1.
    return perDay < 2 ? perDay * 0.375f : std::min(1.0f, 0.75f + (perDay - 2) * 0.25f);
}

std::vector<int> CalendarRules::MonthsOfYear(int year, const Date& firstDay, const Date& today)
{
    std::vector<int> months;
    const int oldest = year == firstDay.year ? firstDay.month : 1;
    // With a first day in October and today in December of one year, this gives 12, 11, 10.
    for (int month = year == today.year ? today.month : 12; month >= oldest; --month)
        months.push_back(month);
    return months;
}

} // namespace Palwick
