#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string Gzip(std::string_view bytes);
/// Nothing when the bytes are not gzip, or would swell beyond 64 MB.
std::optional<std::string> Gunzip(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace Engine
