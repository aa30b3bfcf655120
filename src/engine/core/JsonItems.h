#pragma once

#include "engine/core/Json.h"

#include <functional>

namespace Engine {

using JsonItemReader = std::function<void(const Json& item)>;

/// `Json::Parse` for a long array, which it never holds whole: each item goes to `read` as soon as it is complete, and
/// the array comes back empty. Items may have been read from a text that turns out to be malformed.
std::optional<Json> ParseJsonItems(
    std::string_view text, const JsonItemReader& read, Json::ParseError* error = nullptr);

} // namespace Engine
