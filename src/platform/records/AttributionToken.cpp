/*
 * Finds an event's token in the settings first and in a built-in table second. Callers take an
 * empty result as a sign that the event is not to be sent.
 */
#include "platform/records/AttributionToken.h"

#include "engine/core/Settings.h"

#include <algorithm>

namespace {

struct Token {
    std::string_view eventName;
    std::string_view value;
};

constexpr Token kBuiltIn[] = {{"launch", "launch"}, {"level3", "lvl003"}, {"level5", "lvl005"}, {"level10", "lvl010"},
    {"level20", "lvl020"}, {"level30", "lvl030"}, {"level50", "lvl050"}, {"day2", "day002"}, {"day3", "day003"},
    {"day4", "day004"}, {"day5", "day005"}, {"day6", "day006"}, {"day7", "day007"}, {"day8", "day008"},
    {"day9", "day009"}, {"day10", "day010"}, {"day14", "day014"}, {"socialVideo", "socvid"},
    {"socialInterstitial", "socint"}, {"socialBanner", "socban"}};

} // namespace

// Names must match exactly: without a setting, "level3" gives "lvl003", while "level4" is not in
// the table and gives an empty text.
std::string AttributionToken(std::string_view eventName)
{
    if (const auto chosen = Engine::Settings::S().At("attributionTokens")[eventName].AsString()) return *chosen;
    const Token* token = std::ranges::find(kBuiltIn, eventName, &Token::eventName);
    return token == std::end(kBuiltIn) ? "" : std::string(token->value);
}
