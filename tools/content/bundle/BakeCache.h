#pragma once

#include "bundle/Bundle.h"
#include "support/Files.h"

#include <functional>

namespace ContentTool {

/// Keeps what was slow to make, as a folder of files under the hash of everything that went into them. A folder
/// appears whole or not at all, so any number of threads and builds may share one cache.
class BakeCache {
public:
    explicit BakeCache(Path root);

    bool Has(const std::string& key) const;
    Path Folder(const std::string& key) const;
    void Store(const std::string& key, const FileSet& files) const;

    /// The bytes that `make` gives. It runs only the first time that these `inputs` are seen.
    std::string Remembered(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    Path m_root;
};

} // namespace ContentTool
