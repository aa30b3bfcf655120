#pragma once

#include "engine/core/Json.h"
#include "framework/Prelude.h"

/// Tolerant reads from JSON: a member that is missing or of the wrong kind gives the fallback, and so does a value that
/// is no object. One kind of number reads as any other.
namespace Zeltor::JsonHelper {

bool ContainsKey(const Json& value, std::string_view key);
/// A null value when there is no such member.
const Json& GetJsonData(const Json& value, std::string_view key);

std::string GetString(const Json& value, std::string_view key, std::string_view fallback = {});
/// An integer is cut to its low 32 bits, and a fraction towards zero.
int GetInt(const Json& value, std::string_view key, int fallback = 0);
/// The value itself.
int GetInt(const Json& value, int fallback = 0);
int64_t GetLong(const Json& value, std::string_view key, int64_t fallback = 0);
double GetDouble(const Json& value, std::string_view key, double fallback = 0);
float GetFloat(const Json& value, std::string_view key, float fallback = 0);
/// A number is true unless it is 0.
bool GetBool(const Json& value, std::string_view key, bool fallback = false);

/// The text begins and ends as an object or an array does, or is all blanks.
bool RoughValidation(std::string_view text);
/// An object or an array; a null value for any other text.
Json ToObject(std::string_view text);

/// Towards zero, and defined for everything: NaN gives 0, and what is too large gives the nearest integer.
int64_t TruncateToLong(double value);

} // namespace Zeltor::JsonHelper
