#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Palwick {

/// The version of each bundle on the mirrors, as text, by the bundle's name.
using HashList = std::map<std::string, std::string>;

/// Reads lines of "name,hash". Any other line is skipped, and a later line for a bundle replaces an earlier one.
HashList ParseHashList(std::string_view text);

/// At least one line names a bundle and 32 hexadecimal digits. A portal's login page, an error page or junk that came
/// with a 200 has none, and must not replace a list that the cached bundles are found by.
bool IsHashList(std::string_view text);

} // namespace Palwick
