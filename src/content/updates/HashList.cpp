#include "content/updates/HashList.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace Palwick {

namespace {

constexpr size_t kHashDigits = 32;

/// Blanks around the digits are allowed, as lists written on other systems end their lines with a carriage return.
bool IsHashText(std::string_view text)
{
    const std::string_view digits = Engine::Trim(text);
    return digits.size() == kHashDigits &&
        std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

} // namespace

HashList ParseHashList(std::string_view text)
{
    HashList hashes;
    for (const std::string& line : Engine::Split(text, '\n')) {
        const std::vector<std::string> fields = Engine::Split(line, ',');
        if (fields.size() == 2 && !fields[0].empty() && !fields[1].empty()) hashes[fields[0]] = fields[1];
    }
    return hashes;
}

bool IsHashList(std::string_view text)
{
    return std::ranges::any_of(ParseHashList(text), [](const auto& entry) { return IsHashText(entry.second); });
}

} // namespace Palwick
