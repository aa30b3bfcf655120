#include "content/level/LevelSaveData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

int64_t ReadLong(const Json& node, std::string_view key)
{
    return JsonHelper::TruncateToLong(JsonHelper::GetDouble(node, key));
}

} // namespace

Json LevelSaveData::ToJson() const
{
    return Json::MakeObject({
        {"colored_regions", fmt::to_string(fmt::join(coloredRegions.InOrder(), ";"))},
        {"play_time", playTime},
        {"used_time", usedTime},
        {"useHintCount", useHintCount},
        {"useBrushCount", useBrushCount},
        {"firstStartTime", firstStartTime},
        {"specPackageColorIndex", specPackageColorIndex},
        {"watchedPackageAd", watchedPackageAd},
    });
}

void LevelSaveData::FromJson(const Json& node)
{
    coloredRegions.Clear();
    for (const std::string& piece : Split(node["colored_regions"].AsString().value_or(""), ';'))
        if (const auto id = ParseInt(piece)) coloredRegions.Add(*id);

    playTime = ReadLong(node, "play_time");
    usedTime = JsonHelper::GetInt(node, "used_time");
    useHintCount = JsonHelper::GetInt(node, "useHintCount");
    useBrushCount = JsonHelper::GetInt(node, "useBrushCount");
    firstStartTime = ReadLong(node, "firstStartTime");
    specPackageColorIndex = JsonHelper::GetInt(node, "specPackageColorIndex", -1);
    watchedPackageAd = JsonHelper::GetInt(node, "watchedPackageAd");
}

} // namespace Palwick
