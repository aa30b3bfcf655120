#pragma once

#include "engine/core/Service.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A day of the calendar, with no time and no zone, so that counting days never meets daylight saving.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    /// Exactly "yyyy-MM-dd", and a day that exists.
    static std::optional<Date> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    Date AddDays(int days) const;
    /// The day is cut to the month's last.
    Date AddMonths(int months) const;
    Date FirstOfMonth() const { return {year, month, 1}; }
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;

    /// "2026-12-26" and "2026-12".
    std::string Text() const;
    std::string MonthText() const;

    /// Calendar days from `other` to this one.
    int operator-(const Date& other) const;
    auto operator<=>(const Date&) const = default;
};

/// What a clock on the wall shows.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// "yyyy-MM-dd HH:mm:ss"; the seconds, or the whole time, may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    /// On the face of the clock, whatever daylight saving does meanwhile.
    DateTime AddSeconds(int64_t seconds) const;
    int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }

    /// "2026-12-26 19:05:00".
    std::string Text() const;

    /// Seconds from `other` to this one, on the face of the clock.
    int64_t operator-(const DateTime& other) const;
    auto operator<=>(const DateTime&) const = default;
};

/// The date and time in the player's zone. It is the system's, unless it has been set or the run is simulated:
/// that starts at noon on 16 December 2026.
class Calendar : public Service<Calendar> {
public:
    Calendar();
    ~Calendar() override;

    static DateTime Now();
    static Date Today() { return Now().date; }
    /// Seconds since 1970 began in UTC.
    static double UnixNow();

    static double ToUnix(const DateTime& local);
    /// Times beyond the years 1 to 9999, and NaN, are clamped to that range.
    static DateTime ToLocal(double unixSeconds);
    static DateTime ToUtc(double unixSeconds);

    /// The calendar goes on from here.
    void Set(const DateTime& local);
    /// A POSIX rule, such as "CET-1CEST,M3.5.0,M10.5.0/3", for the rest of this run.
    void SetTimeZone(const std::string& zone);

private:
    /// From the clock that drives the calendar to Unix time.
    double m_offset = 0;
    std::optional<std::string> m_systemZone;
    bool m_hasOwnZone = false;
};

} // namespace Engine
