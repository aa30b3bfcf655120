/*
 * Reads typed values out of JSON by key and converts them. `GetInt` and `GetLong` ask for an
 * integer before a number, while `GetFloat` and `GetBool` end up in `GetDouble`. `ToObject` lets
 * the parser see only text that has passed `RoughValidation`.
 */
#include "framework/util/JsonHelper.h"

#include "engine/core/Strings.h"

#include <limits>

namespace Zeltor::JsonHelper {

bool ContainsKey(const Json& value, std::string_view key)
{
    return value.Contains(key);
}

const Json& GetJsonData(const Json& value, std::string_view key)
{
    return value[key];
}

std::string GetString(const Json& value, std::string_view key, std::string_view fallback)
{
    return value[key].AsString().value_or(std::string(fallback));
}

int GetInt(const Json& value, std::string_view key, int fallback)
{
    return GetInt(value[key], fallback);
}

int GetInt(const Json& value, int fallback)
{
    // An integer is taken first because a double would lose the low bits of a large one.
    // 4294967297 gives 1.
    if (const auto integer = value.AsInteger()) return static_cast<int>(*integer);
    return TruncateToInt(value.AsNumber().value_or(fallback));
}

int64_t GetLong(const Json& value, std::string_view key, int64_t fallback)
{
    const Json& member = value[key];
    if (const auto integer = member.AsInteger()) return *integer;
    const auto number = member.AsNumber();
    return number ? TruncateToLong(*number) : fallback;
}

double GetDouble(const Json& value, std::string_view key, double fallback)
{
    return value[key].AsNumber().value_or(fallback);
}

float GetFloat(const Json& value, std::string_view key, float fallback)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped before the cast, which is undefined for a double beyond the range of a float.
    return static_cast<float>(std::clamp(GetDouble(value, key, fallback), -kLargest, kLargest));
}

bool GetBool(const Json& value, std::string_view key, bool fallback)
{
    const Json& member = value[key];
    return member.IsNumber() ? !Approximately(GetFloat(value, key), 0) : member.AsBool().value_or(fallback);
}

bool RoughValidation(std::string_view text)
{
    // Tested before trimming, so a single blank fails while two blanks pass.
    if (text.size() <= 1) return false;
    text = Trim(text);
    return text.empty() || (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

Json ToObject(std::string_view text)
{
    return RoughValidation(text) ? Json::Parse(text).value_or(nullptr) : nullptr;
}

int64_t TruncateToLong(double value)
{
    using Limits = std::numeric_limits<int64_t>;
    // NaN fails every comparison, so it would slip past the range test into an undefined cast.
    if (std::isnan(value)) return 0;
    // The bound is 2^63, taken from the minimum because that is exact as a double, while the
    // maximum would be rounded.
    if (std::abs(value) >= -static_cast<double>(Limits::min())) return value > 0 ? Limits::max() : Limits::min();
    return static_cast<int64_t>(value);
}

} // namespace Zeltor::JsonHelper
