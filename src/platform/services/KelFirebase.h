#pragma once

#include "platform/bridge/NativeClass.h"

class KelFirebase_Android {
public:
    static void AnalyticsLogEvent(std::string_view eventId, std::string_view paramsJson)
    {
        NativeClasses::kAnalyticsLog.Call("analyticsLogEvent", eventId, paramsJson);
    }
};

/// The analytics plugin's log of named events.
class KelFirebase : public KelFirebase_Android {
public:
    /// How surely a dynamic link was meant for this device.
    enum class MatchType { None, Weak, Default, Unique };
};
