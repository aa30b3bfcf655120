/*
 * Derives from a bundle's name which assets it must hold, then looks for them in order and
 * describes the first that is absent.
 */
#include "content/updates/BundleContents.h"

#include "content/tables/LevelResData.h"
#include "engine/assets/Bundle.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr std::string_view kPictureSuffix = "-game";
constexpr std::string_view kBackgroundPrefix = "background_";

struct Part {
    std::string assetName;
    std::string_view what;
};

// "cat-game" needs "cat_bytes", "cat-line" and "cat-org"; these must stay equal to the names that
// LevelResData builds, or good pictures would be refused. A single-image bundle holds an asset of
// its own name.
std::vector<Part> PartsOf(const std::string& bundleName)
{
    if (bundleName.ends_with(kPictureSuffix)) {
        const std::string picture = bundleName.substr(0, bundleName.size() - kPictureSuffix.size());
        return {{picture + "_bytes", "level file"}, {picture + "-line", "line art"},
            {picture + "-org", "full-colour image"}};
    }
    if (bundleName.ends_with(LevelResData::kIconSuffix) || bundleName.ends_with(LevelResData::kFinishIconSuffix) ||
        bundleName.starts_with(kBackgroundPrefix))
        return {{bundleName, "image"}};
    // Names of other kinds have no requirements, so WhatIsMissing returns "" for them.
    return {};
}

} // namespace

std::string BundleContents::WhatIsMissing(const Engine::Bundle& bundle)
{
    for (const Part& part : PartsOf(bundle.Name()))
        if (!bundle.Contains(part.assetName))
            return fmt::format("bundle {} holds no {} \"{}\"", bundle.Name(), part.what, part.assetName);
    return "";
}

} // namespace Palwick
