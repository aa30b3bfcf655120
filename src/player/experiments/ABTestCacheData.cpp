/*
 * Builds, stores and checks the record of one test variant. For joins a test entry with one of its
 * variants and lets SetTime turn day counts into dates, so that IsValid can later compare plain
 * dates. ToJson and FromJson must use the same keys, or a stored field is lost on reading.
 */
#include "player/experiments/ABTestCacheData.h"

#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

#include <fmt/format.h>

namespace Palwick {

using JsonHelper::GetInt;
using JsonHelper::GetString;

namespace {

/// A date, or a number of days, which may be written as a number.
std::string WindowDay(const Json& entry, std::string_view key)
{
    // The number 7 becomes "7", which SetTime can then read as a count of days.
    return entry[key].IsInteger() ? entry[key].Text() : GetString(entry, key);
}

} // namespace

ABTestCacheData ABTestCacheData::FromJson(const Json& json)
{
    return {GetString(json, "ABKey"), GetString(json, "ABStartTime"), GetString(json, "ABOverTime"),
        GetString(json, "ABExpirtedTime"), GetString(json, "ABValue"), GetInt(json, "ABBuildVersion"),
        GetString(json, "RecordDesc"), GetString(json, "IndexKey")};
}

Json ABTestCacheData::ToJson() const
{
    return Json::MakeObject({{"ABKey", ABKey}, {"ABStartTime", ABStartTime}, {"ABOverTime", ABOverTime},
        {"ABExpirtedTime", ABExpirtedTime}, {"ABValue", ABValue}, {"ABBuildVersion", ABBuildVersion},
        {"RecordDesc", RecordDesc}, {"IndexKey", IndexKey}});
}

// With desc "d", value "B" and name "n", RecordDesc is "d+B-n"; with index 3 and position 2,
// IndexKey is "3.2".
ABTestCacheData ABTestCacheData::For(const Json& entry, const Json& variant, int position, const Date& today)
{
    const std::string value = GetString(variant, "value");
    ABTestCacheData record{GetString(entry, "key"), WindowDay(entry, "start"), WindowDay(entry, "over"),
        GetString(entry, "expired"), value, GetInt(entry, "buildVersion"),
        fmt::format("{}+{}-{}", GetString(entry, "desc"), value, GetString(variant, "name")),
        fmt::format("{}.{}", GetInt(entry, "index"), position)};
    record.SetTime(GetInt(entry, "timeType"), today);
    return record;
}

void ABTestCacheData::SetTime(int timeType, const Date& today)
{
    constexpr int kCountedInDays = 1;
    if (timeType != kCountedInDays) return;
    // Counts of "0" and "6" become today and the sixth day after it. Text that is no number stays
    // as it is, and the expiry is not converted, so it must already be a date.
    for (std::string* day : {&ABStartTime, &ABOverTime})
        if (const std::optional<int> offset = ParseInt(*day)) *day = today.AddDays(*offset).Text();
}

// All bounds are inclusive, and a date that cannot be parsed makes the record invalid.
bool ABTestCacheData::IsValid(const Date& today) const
{
    const auto start = Date::Parse(ABStartTime);
    const auto over = Date::Parse(ABOverTime);
    const auto expiry = Date::Parse(ABExpirtedTime);
    return start && over && expiry && *start <= today && today <= *over && today <= *expiry;
}

} // namespace Palwick
