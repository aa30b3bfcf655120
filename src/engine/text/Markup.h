#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of a label that has one look.
struct Span {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    /// It stands for the inline coin, and its text is one placeholder character.
    bool isCoin = false;
};

/// Splits a label at its `<color>` and `<size>` tags and at "#coin#". A tag that is malformed, or closes nothing, stays
/// in the text.
std::vector<Span> ParseMarkup(std::string_view text);

} // namespace Engine
