/*
 * Does calendar arithmetic by turning dates into day counts and back with `std::chrono`, and reads
 * and writes dates and times as text. `DayNumber` and `DateOf` are the two directions that
 * parsing, adding and subtracting share. Times have no zone, and every day counts 86,400 seconds.
 */
#include "engine/core/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerDay = 86'400;

// Counts months on from January, so one outside 1 to 12 carries into the year: month 13 of 2024 is
// January 2025, and month 0 is December 2023.
chrono::year_month MonthOf(int year, int month)
{
    return chrono::year(year) / chrono::January + chrono::months(month - 1);
}

// Adds the day as an offset from the first, so that a day past the month's end runs on: 2023-02-30
// becomes 2 March.
chrono::sys_days DayNumber(const Date& date)
{
    return chrono::sys_days(MonthOf(date.year, date.month) / 1) + chrono::days(date.day - 1);
}

Date DateOf(const chrono::year_month_day& day)
{
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day()))};
}

/// Whether the text has a digit wherever the pattern has a "0", and is the same elsewhere.
bool Matches(std::string_view text, std::string_view pattern)
{
    return std::ranges::equal(
        text, pattern, [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int NumberAt(std::string_view digits, size_t start, size_t length)
{
    int number = 0;
    // The start is limited because `substr` throws beyond the end. A part that is absent therefore
    // reads as 0.
    for (const char digit : digits.substr(std::min(start, digits.size()), length))
        number = number * 10 + (digit - '0');
    return number;
}

} // namespace

std::optional<Date> Date::Parse(std::string_view text)
{
    if (!Matches(text, "0000-00-00")) return std::nullopt;
    const Date date{NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2)};
    // A date that does not exist comes back from the day count as another one, so 2023-02-30 is
    // refused. The pattern alone would let year 0 through.
    const bool exists = date.year >= 1 && DateOf(DayNumber(date)) == date;
    return exists ? std::optional(date) : std::nullopt;
}

int Date::DaysInMonth(int year, int month)
{
    return DateOf(MonthOf(year, month) / chrono::last).day;
}

Date Date::AddDays(int days) const
{
    return DateOf(DayNumber(*this) + chrono::days(days));
}

Date Date::AddMonths(int months) const
{
    // The last day of the target month caps the day: 2024-01-31 plus one month is 2024-02-29.
    // Going back a month from there gives 2024-01-29, not the 31st.
    const Date last = DateOf((MonthOf(year, month) + chrono::months(months)) / chrono::last);
    return {last.year, last.month, std::min(day, last.day)};
}

int Date::DayOfWeek() const
{
    // Counts from Sunday as 0 to Saturday as 6.
    return static_cast<int>(chrono::weekday(DayNumber(*this)).c_encoding());
}

int Date::DayOfYear() const
{
    return *this - Date{year, 1, 1} + 1;
}

std::string Date::Text() const
{
    return fmt::format("{}-{:02}", MonthText(), day);
}

std::string Date::MonthText() const
{
    return fmt::format("{:04}-{:02}", year, month);
}

int Date::operator-(const Date& other) const
{
    return static_cast<int>((DayNumber(*this) - DayNumber(other)).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const std::optional<Date> date = Date::Parse(text.substr(0, 10));
    if (!date) return std::nullopt;
    // Cannot throw: the date has matched, so the text has at least ten characters.
    const std::string_view time = text.substr(10);
    if (!time.empty() && !Matches(time, " 00:00") && !Matches(time, " 00:00:00")) return std::nullopt;
    const DateTime moment{*date, NumberAt(time, 1, 2), NumberAt(time, 4, 2), NumberAt(time, 7, 2)};
    return moment.hour < 24 && moment.minute < 60 && moment.second < 60 ? std::optional(moment) : std::nullopt;
}

DateTime DateTime::AddSeconds(int64_t seconds) const
{
    const chrono::seconds sinceMidnight(SecondOfDay() + seconds);
    // Rounds down rather than towards zero, which keeps the rest from 0 to 86,399. One second
    // before midnight is day -1 and 86,399 seconds, or 23:59:59.
    const auto days = chrono::floor<chrono::days>(sinceMidnight);
    const auto rest = static_cast<int>((sinceMidnight - days).count());
    return {date.AddDays(static_cast<int>(days.count())), rest / 3600, rest / 60 % 60, rest % 60};
}

std::string DateTime::Text() const
{
    return fmt::format("{} {:02}:{:02}:{:02}", date.Text(), hour, minute, second);
}

int64_t DateTime::operator-(const DateTime& other) const
{
    return (date - other.date) * kSecondsPerDay + SecondOfDay() - other.SecondOfDay();
}

} // namespace Engine
