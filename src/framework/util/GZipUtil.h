#pragma once

#include <string>
#include <string_view>

/// Gzip for bytes, and gzip inside Base64 for text that has to stay text. Damaged input throws an `Error`.
namespace Palwick::GZipUtil {

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes);
std::string CompressString(std::string_view text);
std::string DecompressString(std::string_view text);

} // namespace Palwick::GZipUtil
