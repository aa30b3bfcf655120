#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

class SDKAdjust_Android {
    static constexpr NativeClass kNative = NativeClasses::kAttribution;

public:
    static std::string AdjustGetAdid() { return kNative.Call<std::string>("adjustGetAdid"); }
    /// The install came from no campaign.
    static bool IsOrganic() { return kNative.Call<bool>("isOrganic"); }

    static void AdjustTrackEvent(std::string_view token) { kNative.Call("adjustTrackEvent", token); }
    static void AdjustTrackEventCallback(std::string_view token, std::string_view callbackParameters)
    {
        kNative.Call("adjustTrackEventCallback", token, callbackParameters);
    }
    /// The plugin fills the placeholders of `url`.
    static void AdjustTrackUrl(std::string_view url, std::string_view tracker, std::string_view campaignMacro,
        std::string_view adgroup, std::string_view creative)
    {
        kNative.Call("adjustTrackUrl", url, tracker, campaignMacro, adgroup, creative);
    }

protected:
    static std::string AdjustGetAttribution() { return kNative.Call<std::string>("adjustGetAttribution"); }
    static std::string AdjustGetAttrNetwork() { return kNative.Call<std::string>("adjustGetAttrNetwork"); }
};

/// The attribution service: where the install came from, and events by token. Its answers are kept for the run.
class SDKAdjust : public SDKAdjust_Android, public Engine::Service<SDKAdjust> {
public:
    /// A member that the service left out is ""; one that is not a text is nothing.
    struct Attribution {
        std::optional<std::string> trackerToken = "";
        std::optional<std::string> trackerName = "";
        std::optional<std::string> network = "";
        std::optional<std::string> campaign = "";
        std::optional<std::string> adgroup = "";
        std::optional<std::string> creative = "";
        std::optional<std::string> clickLabel = "";
        std::optional<std::string> adid = "";
    };

    /// Nothing while the service has none.
    static std::optional<Attribution> AdjustGetAttribution();
    static std::string AdjustGetAttrNetwork();
    static bool IsFacebookNetwork();

    /// The receiver's part.
    static void OnAttributionChanged(std::string_view key, const Engine::Json& data);

    Engine::Event<const Attribution&> eventAttributionChanged;

private:
    std::optional<Attribution> m_attr;
    std::string m_attrNetwork;
};
