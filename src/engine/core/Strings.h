#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Numbers are read from the whole text, without the locale; blanks around them and a "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// Finite ones only.
std::optional<double> ParseDouble(std::string_view text);

/// Towards zero, and defined for everything: NaN gives 0, and what is too large gives the nearest `int`.
int TruncateToInt(double value);

/// Keeps empty pieces, so "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(std::string_view text);

/// Everything but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

} // namespace Engine
