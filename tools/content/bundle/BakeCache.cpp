/*
 * Keeps finished work in one folder per key and finds it again by that folder's existence alone.
 * Store therefore fills a draft folder and renames it once the last file is written, and
 * Remembered hashes its inputs to get the key that Has, Store and the final read share.
 */
#include "bundle/BakeCache.h"

#include "support/Hash.h"
#include "support/Refusal.h"

namespace ContentTool {

namespace fs = std::filesystem;

BakeCache::BakeCache(Path root) : m_root(std::move(root)) {}

bool BakeCache::Has(const std::string& key) const
{
    return fs::is_directory(Folder(key));
}

Path BakeCache::Folder(const std::string& key) const
{
    return m_root / key;
}

void BakeCache::Store(const std::string& key, const FileSet& files) const
{
    const Path draft = TemporaryBeside(Folder(key));
    for (const auto& [name, bytes] : files)
        WriteFile(draft / name, bytes);

    std::error_code error;
    fs::rename(draft, Folder(key), error);
    if (!error) return;
    // Another build may have stored the same thing meanwhile, which is just as good.
    fs::remove_all(draft);
    // A failed rename matters only if the key is still absent.
    if (!Has(key)) throw Refusal("cannot write {}: {}", Folder(key).string(), error.message());
}

std::string BakeCache::Remembered(std::string_view inputs, const std::function<std::string()>& make) const
{
    constexpr const char* kFile = "bytes";
    const std::string key = Hash(inputs);
    if (!Has(key)) Store(key, {{kFile, make()}});
    return ReadFile(Folder(key) / kFile);
}

} // namespace ContentTool
