#pragma once

#include "platform/bridge/NativeClass.h"

class NimTrackingUtils_Android {
    static constexpr NativeClass kNative = NativeClasses::kTracking;

public:
    static void SetEvent(std::string_view eventName, std::string_view otherParams)
    {
        kNative.Call("setEvent", eventName, otherParams);
    }
    static void ExitApp() { kNative.Call("exitApp"); }
};

/// The tracking plugin's milestones, and its way of ending the application.
class NimTrackingUtils : public NimTrackingUtils_Android {};
