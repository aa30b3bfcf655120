#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// Images fetched from the web, kept as files named by a hash of their address.
class WebCache : public Service<WebCache> {
public:
    WebCache();

    static WebCache& ShareInstance() { return S(); }

    std::string GetFilePath(std::string_view url) const;
    std::string GetFileURL(std::string_view url) const;
    bool IsCached(std::string_view url) const;

    /// Both throw a `StorageError` when the disk refuses.
    void CacheBytes(std::string_view url, std::string_view bytes) const;
    void RemoveCached(std::string_view url) const;

private:
    std::string m_folder;
};

} // namespace Zeltor
