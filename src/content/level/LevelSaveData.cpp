#include "content/level/LevelSaveData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

int ReadInt(const Json& value, int fallback = 0)
{
    return TruncateToInt(value.AsNumber().value_or(fallback));
}

int64_t ReadLong(const Json& value)
{
    constexpr double kLargestThatFits = 0x1.fffffffffffffp62;
    return static_cast<int64_t>(std::clamp(value.AsNumber().value_or(0), -kLargestThatFits, kLargestThatFits));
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

    playTime = ReadLong(node["play_time"]);
    usedTime = ReadInt(node["used_time"]);
    useHintCount = ReadInt(node["useHintCount"]);
    useBrushCount = ReadInt(node["useBrushCount"]);
    firstStartTime = ReadLong(node["firstStartTime"]);
    specPackageColorIndex = ReadInt(node["specPackageColorIndex"], -1);
    watchedPackageAd = ReadInt(node["watchedPackageAd"]);
}

} // namespace Palwick
