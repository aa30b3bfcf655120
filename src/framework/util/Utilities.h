#pragma once

#include "framework/Prelude.h"

/// Odds and ends of the interface and the save files.
namespace Palwick::Utilities {

constexpr float EaseOut(float t)
{
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

template <class T>
constexpr void SwapValue(T& a, T& b)
{
    std::swap(a, b);
}

/// Compact JSON. With `addsQuoteEscapes` the text is fit to stand inside a JSON string.
std::string ConvertToJsonString(const Json& value, bool addsQuoteEscapes = false);

} // namespace Palwick::Utilities
