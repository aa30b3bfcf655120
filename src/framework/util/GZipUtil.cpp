/*
 * Packs bytes with the engine's gzip and, for the string forms, wraps the result in Base64. The
 * string functions call the byte ones, so unpacking undoes the two layers in reverse order.
 */
#include "framework/util/GZipUtil.h"

#include "engine/core/Error.h"
#include "engine/storage/Compression.h"

namespace Palwick::GZipUtil {

std::string Compress(std::string_view bytes)
{
    return Engine::Gzip(bytes);
}

std::string Decompress(std::string_view bytes)
{
    std::optional<std::string> original = Engine::Gunzip(bytes);
    if (!original) throw Engine::Error("FormatError", "the data is not gzip");
    // Without the move the string would be copied out of the optional.
    return std::move(*original);
}

std::string CompressString(std::string_view text)
{
    return Engine::Base64Encode(Compress(text));
}

std::string DecompressString(std::string_view text)
{
    const std::optional<std::string> bytes = Engine::Base64Decode(text);
    if (!bytes) throw Engine::Error("FormatError", "the text is not Base64");
    return Decompress(*bytes);
}

} // namespace Palwick::GZipUtil
