/*
 * Eats a command's text from the left: Word takes one word off a view and trims what follows, so
 * the next word starts at the first character, and the numeric readers are built on it. The text
 * is not copied and must outlive the object.
 */
#include "drive/Arguments.h"

#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

using namespace Engine;

namespace Drive {

namespace {

constexpr double kLargestNumber = 1e9;

} // namespace

Arguments::Arguments(std::string_view text) : m_text(Trim(text)) {}

int Arguments::CountLeft() const
{
    int count = 0;
    // Eats a copy, so that counting takes nothing from this object.
    for (Arguments rest = *this; !rest.m_text.empty(); rest.Word())
        ++count;
    return count;
}

std::string Arguments::Word()
{
    if (m_text.empty()) Fail("an argument is missing");
    const std::string_view word = m_text.substr(0, m_text.find_first_of(" \t"));
    m_text = Trim(m_text.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest()
{
    return std::string(std::exchange(m_text, {}));
}

int Arguments::Count()
{
    const std::string word = Word();
    // Text that is no integer becomes -1, and so fails together with the negative numbers.
    const int count = ParseInt(word).value_or(-1);
    if (count < 0) Fail(fmt::format("\"{}\" is not a count", word));
    return count;
}

float Arguments::Amount()
{
    const float amount = Number();
    if (amount < 0) Fail(fmt::format("{} is negative", amount));
    return amount;
}

Vec2 Arguments::Position()
{
    const float x = Number();
    const float y = Number();
    // Aims at the pixel's centre and turns the axis over: in a window 720 high, y = 0 becomes
    // 719.5 and y = 719 becomes 0.5.
    return {x + 0.5f, App().Options().size.AsVec2().y - y - 0.5f};
}

float Arguments::Number()
{
    const std::string word = Word();
    const std::optional<double> number = ParseDouble(word);
    if (!number || std::abs(*number) > kLargestNumber) Fail(fmt::format("\"{}\" is not a number", word));
    return static_cast<float>(*number);
}

} // namespace Drive
