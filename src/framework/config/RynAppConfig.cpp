/*
 * Narrows what the plugin answers into values that callers can use directly, with the integer and
 * the flag both built on the checked float.
 */
#include "framework/config/RynAppConfig.h"

#include "engine/core/Strings.h"

#include <cmath>

std::optional<std::string> RynAppConfig::GetGameFunctionSettingString(std::string_view key, std::nullopt_t)
{
    std::string value = GetGameFunctionSettingString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}

float RynAppConfig::GetGameFunctionSettingFloat(std::string_view key, float fallback)
{
    // The base class is named because the bare name would call this function again.
    const float value = RynAppConfig_Android::GetGameFunctionSettingFloat(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

int RynAppConfig::GetInt(std::string_view key, int fallback)
{
    // Passing through a float keeps whole numbers exact only up to 16777216.
    return Engine::TruncateToInt(GetGameFunctionSettingFloat(key, static_cast<float>(fallback)));
}

bool RynAppConfig::GetFlag(std::string_view key, bool fallback)
{
    // So 1.9 is on, while 2 and 0.9 are off.
    return GetInt(key, fallback ? 1 : 0) == 1;
}
