#pragma once

#include "platform/bridge/NativeClass.h"

class RynAppConfig_Android {
    static constexpr NativeClass kNative{"com.Brimlo.vantrelgameshow.AppConfig"};

public:
    static std::string GetGameFunctionSettingString(std::string_view key, std::string_view fallback)
    {
        return kNative.Call<std::string>("getGameFunctionSettingString", key, fallback);
    }
    static bool GetGameFunctionSettingBool(std::string_view key, bool fallback)
    {
        return kNative.Call<bool>("getGameFunctionSettingBool", key, fallback);
    }

protected:
    static float GetGameFunctionSettingFloat(std::string_view key, float fallback)
    {
        return kNative.Call<float>("getGameFunctionSettingFloat", key, fallback);
    }
};

/// Remote settings, by key. Nothing is kept: every read asks the plugin, so a changed value applies at once.
class RynAppConfig : public RynAppConfig_Android {
public:
    using RynAppConfig_Android::GetGameFunctionSettingString;
    /// Nothing when there is no value, or an empty one.
    static std::optional<std::string> GetGameFunctionSettingString(std::string_view key, std::nullopt_t);

    /// Always finite.
    static float GetGameFunctionSettingFloat(std::string_view key, float fallback);

    /// A number, cut towards zero.
    static int GetInt(std::string_view key, int fallback);
    /// A number that is on when it is cut to 1.
    static bool GetFlag(std::string_view key, bool fallback);
};
