/*
 * Forwards login checks, friend requests and event logging to the social plugin, keeping no state
 * of its own.
 */
#pragma once

#include "platform/bridge/NativeClass.h"

class KelFacebook_Android {
    static constexpr NativeClass kNative = NativeClasses::kSocial;

public:
    static bool IsLogin() { return kNative.Call<bool>("isLogin"); }
    /// The answer comes as the receiver's `eventPlatformFriends`.
    static void FetchFriends(int limits, std::string_view param) { kNative.Call("fetchFriends", limits, param); }
    // The parameters must already be JSON text, since they are passed on as they are.
    static void LogEvent(std::string_view eventId, std::string_view paramsJson)
    {
        kNative.Call("logEvent", eventId, paramsJson);
    }
};

/// The social-network plugin.
class KelFacebook : public KelFacebook_Android {};
