/*
 * Turns a picture's progress into a JSON object and back, with the coloured ids packed into one
 * string and separated by semicolons. Writing, checking and reading share their key names, so a
 * renamed field has to change in all three. Checking is separate from reading, which takes damaged
 * input too and falls back to defaults.
 */
#include "content/level/LevelSaveData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace Palwick {

namespace {

// The value passes through a double, so whole numbers are sure to be exact only up to 2^53.
int64_t ReadLong(const Json& node, std::string_view key)
{
    return JsonHelper::TruncateToLong(JsonHelper::GetDouble(node, key));
}

/// Piece by piece, so that a damaged file's millions of ids are never all held at once.
void ReadColoredRegions(std::string_view text, int regionCount, ColoredRegions& regions)
{
    for (size_t start = 0; start <= text.size();) {
        // After the last semicolon `find` gives npos, which `min` cuts to the text's length. For
        // "3;7" the pieces end at 1 and 3; `start` then becomes 4, past the size of 3, and the
        // loop ends.
        const size_t end = std::min(text.find(';', start), text.size());
        const std::optional<int> id = ParseInt(text.substr(start, end - start));
        if (id && *id >= 0 && *id < regionCount) regions.Add(*id);
        start = end + 1;
    }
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

bool LevelSaveData::IsSound(const Json& node)
{
    constexpr std::string_view kNumbers[] = {"play_time", "used_time", "useHintCount", "useBrushCount",
        "firstStartTime", "specPackageColorIndex", "watchedPackageAd"};
    // The colouring is the record; a field that it lacks takes its default.
    return node["colored_regions"].IsString() && std::ranges::all_of(kNumbers, [&](std::string_view key) {
        return !node.Contains(key) || node[key].IsNumber();
    });
}

void LevelSaveData::FromJson(const Json& node, int regionCount)
{
    // Without this, a record that is read into twice would keep the ids of the first reading.
    coloredRegions.Clear();
    ReadColoredRegions(node["colored_regions"].AsString().value_or(""), regionCount, coloredRegions);

    playTime = ReadLong(node, "play_time");
    usedTime = JsonHelper::GetInt(node, "used_time");
    useHintCount = JsonHelper::GetInt(node, "useHintCount");
    useBrushCount = JsonHelper::GetInt(node, "useBrushCount");
    firstStartTime = ReadLong(node, "firstStartTime");
    specPackageColorIndex = JsonHelper::GetInt(node, "specPackageColorIndex", -1);
    watchedPackageAd = JsonHelper::GetInt(node, "watchedPackageAd");
}

} // namespace Palwick
