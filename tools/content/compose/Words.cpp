/*
 * Splits a line into words by shortening one view from the front. The constructor and Next both
 * end by skipping spaces, so between calls the view is empty or starts with a word, and AtEnd
 * needs no search.
 */
#include "compose/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ContentTool {
namespace {

constexpr std::string_view kSpace = " \t\r";

} // namespace

// Drops everything from the first '#'. The view points into the caller's text, which must outlive
// this object.
Words::Words(std::string_view line) : m_rest(line.substr(0, line.find('#')))
{
    SkipSpace();
}

std::string Words::Next(std::string_view what)
{
    if (AtEnd()) throw std::runtime_error(fmt::format("the {} is missing", what));
    std::string word(m_rest.substr(0, m_rest.find_first_of(kSpace)));
    m_rest.remove_prefix(word.size());
    SkipSpace();
    return word;
}

int Words::NextNumber(std::string_view what, int least, int most, int base)
{
    const std::string word = Next(what);
    const char* end = word.data() + word.size();
    int number = 0;
    const auto read = std::from_chars(word.data(), end, number, base);
    // Comparing the end pointer rejects a word that is only partly a number, such as 12x.
    if (read.ec != std::errc() || read.ptr != end || number < least || number > most)
        throw std::runtime_error(fmt::format("\"{}\" is not a valid {}", word, what));
    return number;
}

void Words::SkipSpace()
{
    // When only spaces are left the search gives npos, which min turns into the full length.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kSpace), m_rest.size()));
}

} // namespace ContentTool
