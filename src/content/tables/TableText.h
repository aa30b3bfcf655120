#pragma once

#include "engine/core/JsonItems.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The text of a table in the shipped configuration bundle; "" when it is missing.
std::string ShippedTableText(const std::string& name);

/// The text of a table in the downloaded one, in a later frame; "" when it cannot be had.
void LoadDownloadedTableText(const std::string& name, Delegate<void(const std::string&)> onText);

/// Nothing for an empty text, nor for a malformed one, which is logged under the table's name. With `readRow`
/// the rows go there one at a time, and are not in the result.
std::optional<Json> ParseTable(
    std::string_view name, std::string_view text, const Engine::JsonItemReader& readRow = {});

} // namespace Palwick
