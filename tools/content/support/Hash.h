#pragma once

#include <string>
#include <string_view>

namespace ContentTool {

/// A 128-bit hash of `bytes`, as 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

} // namespace ContentTool
