#pragma once

#include "engine/net/BundleDownload.h"

#include <string_view>

namespace Palwick {

/// What a downloaded bundle may come to, by its kind: a picture's thumbnails, the tables, or art (a picture, a theme's
/// background, a language's interface art). Each is a few times what our largest of the kind needs, so that a mirror
/// cannot make the game hold more than a picture's worth of memory, while new content has room to grow.
Engine::BundleLimits LimitsOfBundle(std::string_view name);
/// One of a picture's two thumbnails.
bool IsThumbnailBundle(std::string_view name);

} // namespace Palwick
