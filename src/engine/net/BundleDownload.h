#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/ZipArchive.h"
#include "engine/net/HttpRequest.h"

#include <optional>

namespace Engine {

/// A bundle's version: 128 bits that mean nothing to the game. All zero is "unknown".
class BundleHash {
public:
    /// 32 hexadecimal digits, blanks around them allowed; anything else gives the zero hash.
    static BundleHash Parse(std::string_view text);

    bool IsZero() const;
    std::string Text() const;

private:
    std::string m_digits;
};

/// Whole, readable bundles in the data folder, by name and hash; one version of each. The zero hash stands for
/// whichever version is held.
namespace BundleCache {
bool Contains(const std::string& name, const BundleHash& hash);
/// Forgets every version of the bundle.
void Remove(const std::string& name);
void Clear();
} // namespace BundleCache

/// What a bundle of one kind could honestly need. One that goes past it is refused as it arrives, or once it has
/// arrived but before any image in it is decoded, and its download fails with the reason.
struct BundleLimits {
    /// Of the file.
    size_t largestFile = HttpRequest::kLargestBody;
    /// Of all its entries, inflated.
    uint64_t largestContents = ZipArchive::kLargestContents;
    /// Width times height of any one image.
    int64_t largestImage = int64_t{8192} * 8192;
};

/// Gets a bundle: from the cache, with no network, when that version is there, and otherwise from the address, caching
/// what arrives. The zero hash takes whichever version is held, and is fetched only when none is. It starts when it is
/// made and is aborted when it is destroyed.
class BundleDownload : public Object {
public:
    BundleDownload(std::string url, std::string name, BundleHash hash, float timeout, BundleLimits limits = {});
    ~BundleDownload() override;

    bool IsDone() const;
    /// A network error, an error status, or a bundle that arrived and is damaged or beyond its limits.
    bool HasFailed() const;
    /// It failed since what arrived is damaged or beyond its limits, which trying again at once would not mend.
    bool IsUnusable() const;
    int Status() const;
    const std::string& ErrorText() const;
    float Progress() const;

    /// Ends it at once as a failure, "Request aborted".
    void Abort();

    std::unique_ptr<Bundle> TakeBundle();

private:
    struct Work;

    void Poll();
    void TakeOpened();
    void Warn(const std::string& problem) const;
    void End(int status, std::string errorText);

    std::unique_ptr<Work> m_work;
    std::unique_ptr<Bundle> m_bundle;
    int m_status = 0;
    std::string m_errorText;
    bool m_isUnusable = false;
};

} // namespace Engine
