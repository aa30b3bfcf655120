/*
 * Converts a game between the plugin's JSON and a struct. Both directions use the same keys, so an
 * item can be read, kept and handed back; a new field has to be added to both.
 */
#include "platform/services/KelCBItemMoreGame.h"

#include "framework/util/JsonHelper.h"

using namespace Zeltor;

namespace {

Json TextOrNull(const std::optional<std::string>& text)
{
    // An absent text is written as null, which keeps it distinct from an empty one.
    return text ? Json(*text) : Json();
}

} // namespace

bool KelCBItemMoreGame::ParseJson(const Json& data)
{
    // Returns before any field is touched, so the item keeps its former values.
    if (data.IsNull()) return false;
    package = data["package"].AsString();
    imageURL = data["icon_url"].AsString();
    storeURL = data["store_url"].AsString();
    name = data["name"].AsString();
    // The cast checks no range, so ToJson writes the same number back even if the enum has no name
    // for it.
    storeJumpAction = static_cast<KelCBStoreJumpAction>(JsonHelper::GetInt(data, "ios_jump_mode"));
    adjustTracker = data["adjust_tracker"].AsString();
    adjustCreative = data["adjust_creative"].AsString();
    tag = JsonHelper::GetInt(data, "c_tag");
    localImagePath = data["c_native_img_url"].AsString();
    return true;
}

Json KelCBItemMoreGame::ToJson() const
{
    return Json::MakeObject({
        {"package", TextOrNull(package)},
        {"icon_url", TextOrNull(imageURL)},
        {"store_url", TextOrNull(storeURL)},
        {"name", TextOrNull(name)},
        {"ios_jump_mode", static_cast<int>(storeJumpAction)},
        {"adjust_tracker", TextOrNull(adjustTracker)},
        {"adjust_creative", TextOrNull(adjustCreative)},
        {"c_tag", tag},
        {"c_native_img_url", TextOrNull(localImagePath)},
    });
}
