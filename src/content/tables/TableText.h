#pragma once

#include "engine/core/Json.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The text of a table in the shipped configuration bundle; "" when it is missing.
std::string ShippedTableText(const std::string& name);

/// The text of a table in the downloaded one, in a later frame; "" when it cannot be had.
void LoadDownloadedTableText(const std::string& name, Delegate<void(const std::string&)> onText);

/// Nothing for an empty text, nor for a malformed one, which is logged under the table's name.
std::optional<Json> ParseTable(std::string_view name, std::string_view text);

} // namespace Palwick
