#pragma once

#include "engine/core/Json.h"
#include "platform/bridge/CurrentComponent.h"

namespace Engine {
class HttpRequest;
}

/// The client of the game server at the setting "addresses.server". Each request returns at once and ends in exactly
/// one call of its event; nothing is retried.
class RynIServer : public CurrentComponent<RynIServer> {
public:
    /// The result (null with an error, and for an empty reply), the error, and what was posted.
    using ResponseEvent = Engine::Event<const Engine::Json&, const std::optional<std::string>&, const Engine::Json&>;

    void AuthFacebook(const std::string& uid, const std::string& token);
    void ReadMail();
    void QueryRewards();
    void GetRewards(int rewardId);
    // These three write the device's id into the caller's object.
    void SendMail(Engine::Json& data);
    void DeleteMail(Engine::Json& data);
    void SetName(Engine::Json& data);

    /// Downloads an address and throws the data away. A test that still runs is aborted, and reports that.
    void SpeedTest(const std::string& url);

    /// Seconds.
    float requestTimeout = 60;

    Engine::Event<> eventKeyInvalid;
    ResponseEvent eventAuthFacebook;
    ResponseEvent eventMail;
    ResponseEvent eventSendMail;
    ResponseEvent eventDeleteMail;
    ResponseEvent eventUserSaveData;
    ResponseEvent eventSetName;
    ResponseEvent eventRewardData;
    ResponseEvent eventGetRewards;
    /// The first bytes have arrived.
    Engine::Event<> eventSpeedTestConnect;
    /// Whether it succeeded and, if not, the HTTP status and the error.
    Engine::Event<bool, int64_t, const std::optional<std::string>&> eventSpeedTestResponse;

private:
    static Engine::Json& SetPostData(Engine::Json& data);
    static void OnResponse(
        const Engine::HttpRequest& request, const Engine::Json& postData, const ResponseEvent& event);

    void PostAsDevice(const char* path, Engine::Json data, const ResponseEvent& event);
    Engine::Routine PostRequest(const char* path, Engine::Json data, const ResponseEvent* event);
    Engine::Routine WatchSpeedTest(std::unique_ptr<Engine::HttpRequest> request);

    Engine::Ref<Engine::HttpRequest> m_speedTestWebRequest;
};
