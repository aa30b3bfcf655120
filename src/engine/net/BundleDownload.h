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
    /// The version that the mirrors list for a bundle of these bytes: their XXH3 of 128 bits, high half first.
    static BundleHash Of(std::string_view bytes);

    bool IsZero() const;
    std::string Text() const;
    bool operator==(const BundleHash& other) const { return Text() == other.Text(); }

private:
    std::string m_digits;
};

/// Whole, readable bundles in the data folder, by name and hash. A new version is kept beside the one that it
/// replaces, which still serves if the new one turns out to be of no use; the one before that is dropped. The zero
/// hash stands for whichever version was stored last.
namespace BundleCache {
bool Contains(const std::string& name, const BundleHash& hash);
/// Forgets every version of the bundle.
void Remove(const std::string& name);
/// Forgets that version only.
void Remove(const std::string& name, const BundleHash& hash);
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
/// what arrives. What arrives for a version must hash to it. The zero hash takes whichever version is held, and is
/// fetched only when none is; with no address, only the cache is looked in. It starts when it is made and is aborted
/// when it is destroyed.
class BundleDownload : public Object {
public:
    BundleDownload(std::string url, std::string name, BundleHash hash, float timeout, BundleLimits limits = {});
    ~BundleDownload() override;

    bool IsDone() const;
    /// A network error, an error status, or a bundle that arrived and is damaged or beyond its limits.
    bool HasFailed() const;
    /// It failed since what arrived is damaged or beyond its limits, which trying again at once would not mend.
    bool IsUnusable() const;
    /// It failed since nothing of the bundle, or too little, came for the time-out.
    bool IsStalled() const;
    /// It failed since no server could be reached.
    bool IsUnreachable() const;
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
    bool m_isStalled = false;
    bool m_isUnreachable = false;
};

} // namespace Engine
