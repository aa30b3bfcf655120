/*
 * Declares the cloud plugin's calls and the results that come back. Commands go straight to the
 * plugin, while replies enter through the static handlers and leave as events of the service, each
 * carrying a Response or a struct derived from it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

class KelCloud_Android {
    static constexpr NativeClass kNative = NativeClasses::kCloud;

public:
    static void PushDeviceData(std::string_view deviceId, std::string_view data)
    {
        kNative.Call("pushDeviceData", deviceId, data);
    }

protected:
    // Protected, so that outside callers use KelCloud::Start, which connects the handlers first.
    static void Start(std::string_view appId) { kNative.Call("start", appId); }
};

/// The cloud backup. Its replies arrive as events from `Start` on.
class KelCloud : public KelCloud_Android, public Engine::Service<KelCloud> {
public:
    struct Response {
        /// -1 when the reply was not a JSON object.
        int errorCode = 0;
        std::optional<std::string> error;

        // Both parts must agree: code 0 with the error "busy" is a failure, while code 0 with an
        // empty error is a success.
        bool IsSucceed() const { return errorCode == 0 && (!error || error->empty()); }
    };
    struct AuthData : Response {
        std::optional<std::string> userId;
        std::optional<std::string> token;
    };
    struct CloudData : Response {
        std::optional<std::string> data;
    };

    static void Start(std::string_view appId);

    // The receiver's part.
    static void OnCloudAuthEvent(const std::string& json);
    static void OnCloudPullDataEvent(const std::string& json);
    static void OnCloudPushDataEvent(const std::string& json);
    static void OnCloudPullDeviceDataEvent(const std::string& json);
    static void OnCloudPushDeviceDataEvent(const std::string& json);

    // Listeners receive a reference to a temporary that the handler builds, so they must copy
    // whatever they keep.
    Engine::Event<const AuthData&> eventAuth;
    Engine::Event<const CloudData&> eventPullData;
    Engine::Event<const CloudData&> eventPushData;
    Engine::Event<const CloudData&> eventPullDeviceData;
    Engine::Event<const CloudData&> eventPushDeviceData;
};
