#include "content/updates/BundleKinds.h"

#include "framework/config/RynConst.h"

namespace Palwick {

namespace {

constexpr size_t kMiB = 1 << 20;

/// Our largest is 312 KB, holding one image of 512 x 512. A library shows a hundred of them, so that thumbnails of
/// 1024 x 1024 would double its memory.
constexpr Engine::BundleLimits kThumbnails{
    .largestFile = 2 * kMiB, .largestContents = 4 * kMiB, .largestImage = 768 * 768};
/// Our largest is 21 KB, 127 KB inflated, with no image.
constexpr Engine::BundleLimits kTables{.largestFile = 2 * kMiB, .largestContents = 8 * kMiB, .largestImage = 0};
/// Our largest is a picture of 1.3 MB, 2.0 MB inflated, with images of 1536 x 1536.
constexpr Engine::BundleLimits kArt{.largestFile = 8 * kMiB, .largestContents = 16 * kMiB, .largestImage = 2048 * 2048};

} // namespace

Engine::BundleLimits LimitsOfBundle(std::string_view name)
{
    if (IsThumbnailBundle(name)) return kThumbnails;
    if (name == RynConst::kABUpdateConfigs || name == RynConst::kABDatas) return kTables;
    return kArt;
}

bool IsThumbnailBundle(std::string_view name)
{
    return name.ends_with("-icon") || name.ends_with("-icon-finish");
}

} // namespace Palwick
