#include "player/experiments/ABTestCacheData.h"

#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

#include <fmt/format.h>

namespace Palwick {

using JsonHelper::GetInt;
using JsonHelper::GetString;

namespace {

/// With "timeType" 1, a day of the window is a number of days from the day of assignment.
std::string WindowDay(const Json& entry, std::string_view key, const Date& today)
{
    const Json& day = entry[key];
    const std::string text = day.IsInteger() ? day.Text() : GetString(entry, key);
    const std::optional<int> offset = GetInt(entry, "timeType") == 1 ? ParseInt(text) : std::nullopt;
    return offset ? today.AddDays(*offset).Text() : text;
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

ABTestCacheData ABTestCacheData::For(const Json& entry, const Json& variant, int position, const Date& today)
{
    const std::string value = GetString(variant, "value");
    return {GetString(entry, "key"), WindowDay(entry, "start", today), WindowDay(entry, "over", today),
        GetString(entry, "expired"), value, GetInt(entry, "buildVersion"),
        fmt::format("{}+{}-{}", GetString(entry, "desc"), value, GetString(variant, "name")),
        fmt::format("{}.{}", GetInt(entry, "index"), position)};
}

bool ABTestCacheData::IsValid(const Date& today) const
{
    const auto start = Date::Parse(ABStartTime);
    const auto over = Date::Parse(ABOverTime);
    const auto expiry = Date::Parse(ABExpirtedTime);
    return start && over && expiry && *start <= today && today <= *over && today <= *expiry;
}

} // namespace Palwick
