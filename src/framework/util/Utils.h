#pragma once

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <fmt/format.h>

#include <span>

/// Small helpers for time stamps, random picks, lists, versions and the device.
namespace Zeltor::Utils {

/// Whole seconds since 1970 began in UTC, of a local time.
double ConvertToUnixTimestamp(const DateTime& local);
/// The seconds are counted from the local midnight that began 1970.
DateTime ConvertFromLocalTimestamp(double seconds);
/// The stamp's year, its month or its day of the month is smaller than today's.
bool IsPastDays(double seconds);
/// Whole spans of 24 hours from `from` to `to`, towards zero.
int DayDiff(const DateTime& from, const DateTime& to);

/// An index drawn in proportion to its weight; 0 when no weight is positive.
int RandomWeightIndex(const std::vector<int>& weights, Random& source = Random::S());
/// `count` numbers of a range, in drawing order. Without repeats, none when the range holds too few.
std::vector<int> GetRandom(
    int min, bool includesMin, int max, bool includesMax, int count, Random& source, bool allowsRepeats);

/// Throws when the list is empty.
template <class T>
const T& GetRandomElement(const std::vector<T>& list, Random& source = Random::S())
{
    return list.at(source.Range(0, static_cast<int>(list.size())));
}

/// -1 when it is absent.
int ArrayIndexOf(std::span<const int> array, int value);

/// Copies all of `source`, or nothing when it does not fit.
template <class T>
void CopyArray(const std::vector<T>& source, std::vector<T>& target, int start)
{
    if (start >= 0 && target.size() >= start + source.size()) std::ranges::copy(source, target.begin() + start);
}

template <class List>
std::string ListToString(const List& list, std::string_view separator)
{
    return fmt::to_string(fmt::join(list, separator));
}

/// "1.2.3" is 10203; whatever is not three integers is 0.
int ConvertVersionStringToNumber(std::string_view version);

/// At most that much memory, or a 32-bit process. The debug menu can make it so in a test build.
bool IsLowMemoryDevice(int gigabytes = 2);
bool IsVideoRecordingSupported();
constexpr bool IsIpad()
{
    return false;
}

/// Of the game's canvas or, before there is one, of the loading overlay; (0, 0) without either.
Vec2 GetCanvasSize();
/// Screen pixels per canvas unit; 1 without a canvas.
float GetCanvasScaleY();

} // namespace Zeltor::Utils
