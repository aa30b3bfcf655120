/*
 * Keeps the game's date and time as a clock plus an offset. The clock is the system's, or
 * `Time::Real` in a simulated run; `Set` changes the offset alone, so time runs on from the new
 * value. Conversions between local and Unix time use the process's time zone, which `SetTimeZone`
 * replaces through `TZ` and the destructor puts back, as the environment outlives the run.
 */
#include "engine/core/Calendar.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Engine {

namespace {

constexpr DateTime kEpoch{{1970, 1, 1}};
constexpr DateTime kEarliest{{1, 1, 1}};
constexpr DateTime kLatest{{9999, 12, 31}, 23, 59, 59};

/// Far from midnight and from the ends of the week and the month, so that nothing turns over unasked.
constexpr DateTime kSimulatedStart{{2026, 12, 16}, 12};

double ClockSeconds()
{
    if (App().Options().isSimulated) return Time::Real();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t WholeSeconds(double unixSeconds)
{
    const auto earliest = static_cast<double>(kEarliest - kEpoch);
    const auto latest = static_cast<double>(kLatest - kEpoch);
    // NaN fails the comparison and gives the earliest time. `floor` takes -0.5 to -1, the last
    // second of 1969, where a plain cast would give 0.
    return static_cast<int64_t>(unixSeconds > earliest ? std::floor(std::min(unixSeconds, latest)) : earliest);
}

void UseZone(const std::optional<std::string>& zone)
{
    if (zone)
        setenv("TZ", zone->c_str(), 1);
    else
        unsetenv("TZ");
    // `localtime_r` need not read `TZ` again by itself.
    tzset();
}

} // namespace

Calendar::Calendar()
{
    if (const char* zone = std::getenv("TZ")) m_systemZone = zone;
    if (App().Options().isSimulated) m_offset = ToUnix(kSimulatedStart);
}

Calendar::~Calendar()
{
    if (m_hasOwnZone) UseZone(m_systemZone);
}

DateTime Calendar::Now()
{
    return ToLocal(UnixNow());
}

double Calendar::UnixNow()
{
    return ClockSeconds() + S().m_offset;
}

double Calendar::ToUnix(const DateTime& local)
{
    // `tm` counts months from 0 and years from 1900, and -1 lets `mktime` find out whether
    // daylight saving applies.
    std::tm fields{.tm_sec = local.second,
        .tm_min = local.minute,
        .tm_hour = local.hour,
        .tm_mday = local.date.day,
        .tm_mon = local.date.month - 1,
        .tm_year = local.date.year - 1900,
        .tm_isdst = -1};
    return static_cast<double>(std::mktime(&fields));
}

DateTime Calendar::ToLocal(double unixSeconds)
{
    const std::time_t seconds = WholeSeconds(unixSeconds);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // An hour east of UTC, `tm_gmtoff` is 3600, so Unix time 0 shows as 01:00.
    return ToUtc(unixSeconds + static_cast<double>(fields.tm_gmtoff));
}

DateTime Calendar::ToUtc(double unixSeconds)
{
    return kEpoch.AddSeconds(WholeSeconds(unixSeconds));
}

void Calendar::Set(const DateTime& local)
{
    // The margin keeps rounding from showing the second before.
    m_offset = ToUnix(local) - ClockSeconds() + 1e-5;
}

void Calendar::SetTimeZone(const std::string& zone)
{
    m_hasOwnZone = true;
    UseZone(zone);
}

} // namespace Engine
