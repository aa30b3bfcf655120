#pragma once

#include "engine/core/Calendar.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The challenge calendar as plain functions of the date. Any day of a month stands for that month.
namespace CalendarRules {

inline constexpr int kWeekDays = 7;
inline constexpr int kCells = 6 * kWeekDays;

/// Weeks start on Sunday. Nothing for a cell outside the month.
std::optional<Date> DateOfCell(const Date& month, int cell);
std::optional<int> CellOfDate(const Date& month, const Date& day);
/// Going back from `last` to `first`, both included.
std::optional<Date> LatestDay(const Date& first, const Date& last, const std::function<bool(const Date&)>& isWanted);
/// "2026.12.26".
std::string DottedText(const Date& day);
/// From 0 to 1, a quarter for each trophy.
float TrophyProgress(int points, int daysInMonth);
/// The months of a year in which there has been a challenge, newest first.
std::vector<int> MonthsOfYear(int year, const Date& firstDay, const Date& today);

} // namespace CalendarRules

} // namespace Palwick
