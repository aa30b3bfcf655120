#pragma once

#include "pipeline/Likeness.h"
#include "pipeline/Picture.h"
#include "support/Files.h"

namespace ContentTool {

class BakeCache;
class ContentFolder;

/// Sees that pictures are in the cache, baking only those that are not, and hands their bundles out from there.
class Bakery {
public:
    /// Which of the pictures missing from the cache are baked. The others are left out.
    enum class Scope { Everything, ShippedOnly };

    Bakery(const BakeCache& cache, int jobs);

    /// Every picture that cannot be baked is refused with its name and the reason.
    std::vector<Picture> Prepare(std::vector<Picture> pictures, Scope scope) const;

    Path BundleFile(const Picture& picture, const char* suffix) const;
    void Publish(const Picture& picture, ContentFolder& output) const;

    /// What each of these prepared pictures looks like at a glance, in their order.
    std::vector<NamedGlimpse> Glimpses(const std::vector<Picture>& pictures) const;

private:
    /// True when it had to be baked.
    bool PrepareOne(Picture& picture, Scope scope) const;

    const BakeCache& m_cache;
    int m_jobs;
};

} // namespace ContentTool
