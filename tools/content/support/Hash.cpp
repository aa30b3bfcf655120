/*
 * Prints the high half first and pads both with zeros, so the length never varies.
 */
#include "support/Hash.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace ContentTool {

std::string Hash(std::string_view bytes)
{
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

} // namespace ContentTool
