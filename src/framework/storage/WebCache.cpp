/*
 * Keeps downloaded bytes on disk under a name hashed from their address. Each operation works the
 * path out again through `GetFilePath`, so the only state is the folder, which the constructor
 * creates before a write needs it.
 */
#include "framework/storage/WebCache.h"

#include "engine/core/LogStream.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Zeltor {

namespace {

/// FNV-1a: unlike `std::hash`, the same in every build.
uint32_t TextHash(std::string_view text)
{
    uint32_t hash = 2166136261U;
    // The cast stops a non-ASCII character from being sign-extended where `char` is signed, which
    // would give another file name there.
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    return hash;
}

} // namespace

WebCache::WebCache() : m_folder(Files::DataPath("ZP_WebCache"))
{
    Guarded([this] { Files::CreateFolder(m_folder); });
}

std::string WebCache::GetFilePath(std::string_view url) const
{
    return fmt::format("{}/{}", m_folder, TextHash(url));
}

std::string WebCache::GetFileURL(std::string_view url) const
{
    return "file://" + GetFilePath(url);
}

bool WebCache::IsCached(std::string_view url) const
{
    return Files::Exists(GetFilePath(url));
}

void WebCache::CacheBytes(std::string_view url, std::string_view bytes) const
{
    Files::Write(GetFilePath(url), bytes);
}

void WebCache::RemoveCached(std::string_view url) const
{
    Files::Remove(GetFilePath(url));
}

} // namespace Zeltor
