/*
 * Splits the text into lines, drops blanks and comments, and cuts each remaining line at its first
 * equals sign into a trimmed name and value.
 */
#include "support/Assignments.h"

#include "support/Refusal.h"

#include <algorithm>
#include <map>

namespace ContentTool {

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    // A last line without a newline has no extra character to drop, hence the cap: of "a=1", a
    // newline and "b=2", the first call removes 4 characters and the second 3.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

} // namespace

std::vector<Assignment> ParseAssignments(std::string_view text)
{
    std::vector<Assignment> assignments;
    // The keys are views of the text, not of the strings in the result, which may move as the
    // vector grows.
    std::map<std::string_view, int> firstLines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = Trimmed(TakeLine(text));
        if (line.empty() || line.starts_with('#')) continue;

        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) throw Refusal("line {}: expected 'name = value'", number);
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (const auto [first, isNew] = firstLines.emplace(name, number); !isNew)
            throw Refusal("line {}: '{}' is already given on line {}", number, name, first->second);
        // Only the first equals sign divides: "a = b = c" gives "a" the value "b = c", and "a ="
        // gives it an empty one.
        assignments.push_back({std::string(name), std::string(Trimmed(line.substr(equals + 1)))});
    }
    return assignments;
}

} // namespace ContentTool
