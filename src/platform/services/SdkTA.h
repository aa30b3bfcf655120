/*
 * Forwards analytics calls to the native plugin and keeps no state on this side; only
 * GetDistinctId brings a value back.
 */
#pragma once

#include "platform/bridge/NativeClass.h"

/// Every `json` is the text of a JSON object.
class SdkTA_Android {
    static constexpr NativeClass kNative = NativeClasses::kAnalytics;

public:
    // The plugin's name for this is "userEnable"; the other calls differ from theirs only in the
    // first letter's case.
    static void Enable(bool enabled) { kNative.Call("userEnable", enabled); }
    static std::string GetDistinctId() { return kNative.Call<std::string>("getDistinctId"); }
    static void Login(std::string_view accountId) { kNative.Call("login", accountId); }
    static void Track(std::string_view eventName, std::string_view json) { kNative.Call("track", eventName, json); }
    static void SetSuperProperties(std::string_view json) { kNative.Call("setSuperProperties", json); }
    static void UserSet(std::string_view json) { kNative.Call("userSet", json); }
    static void UserSetOnce(std::string_view json) { kNative.Call("userSetOnce", json); }
};

/// The analytics-event plugin.
class SdkTA : public SdkTA_Android {};
