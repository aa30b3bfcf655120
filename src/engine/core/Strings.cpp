/*
 * Offers byte-based text helpers that ignore the locale, from number parsing to percent-encoding.
 * The public parsers share one template that insists on using up the whole text, and the two case
 * functions share one letter mapping. Most results own their text, but Trim returns a view into
 * its argument, which must outlive it.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus but no plus, so a plus is dropped first; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text fails just as overflow does: "12x" stops at the x.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

constexpr bool IsBetween(char c, char first, char last)
{
    return c >= first && c <= last;
}

std::string WithAlphabet(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& c : result)
        if (IsBetween(c, from, static_cast<char>(from + 25))) c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int TruncateToInt(double value)
{
    // Clamped before the cast, which is undefined for values outside int.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator)
{
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // In a text of nothing but blanks, npos is cut down to the size, which empties the view;
    // below, npos + 1 then wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty pattern would be found at 0 again and again, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    return WithAlphabet(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return WithAlphabet(text, 'a', 'A');
}

std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character: é is C3 A9, and A9 & C0 is 80, so A9
        // joins C3.
        const bool isContinuation = (byte & 0xc0) == 0x80;
        if (!isContinuation || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view kMarks = "-._~";
    std::string result;
    for (const char c : text) {
        if (IsBetween(c, 'a', 'z') || IsBetween(c, 'A', 'Z') || IsBetween(c, '0', '9') || kMarks.find(c) != kMarks.npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace Engine
