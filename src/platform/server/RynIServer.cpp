/*
 * Posts JSON to the game server and hands each outcome to the event that belongs to the call. The
 * public methods build the data and start PostRequest, a routine that waits frame by frame and
 * passes the finished request to OnResponse, which sorts out reply and error. The speed test runs
 * apart from this: SpeedTest keeps a reference for aborting, while WatchSpeedTest owns the request
 * and reports on it.
 */
#include "platform/server/RynIServer.h"

#include "engine/core/Settings.h"
#include "framework/util/JsonHelper.h"
#include "platform/bridge/NimJni.h"
#include "platform/server/Network.h"

using namespace Zeltor;

namespace {

constexpr float kSpeedTestTimeout = 180;

std::string AddressOf(const char* path)
{
    std::string base = Settings::S().TextOr("addresses.server", "https://server.pellamor.example");
    // The paths begin with a slash, so one at the end of the setting is dropped to avoid a double
    // one.
    if (base.ends_with('/')) base.pop_back();
    return base + path;
}

std::optional<std::string> ErrorOf(const HttpRequest& request, const Json& reply)
{
    // The order matters: a failed transfer comes first, and an empty body is no error although it
    // also parses to nothing. Only a body with text that yields null counts as unreadable;
    // otherwise the server's own "err" decides.
    if (request.HasFailed()) return request.ErrorText();
    if (request.Body().empty()) return std::nullopt;
    if (reply.IsNull()) return "JsonException";
    return reply["err"].AsString();
}

} // namespace

void RynIServer::AuthFacebook(const std::string& uid, const std::string& token)
{
    // Here "uid" is the caller's account id; SetPostData, which would write the device id there,
    // is not used.
    StartRoutine(
        PostRequest("/_auth/facebook", Json::MakeObject({{"uid", uid}, {"token", token}}), &eventAuthFacebook));
}

void RynIServer::ReadMail()
{
    PostAsDevice("/user/mail", {}, eventMail);
}

void RynIServer::QueryRewards()
{
    PostAsDevice("/user/info_data", {}, eventRewardData);
}

void RynIServer::GetRewards(int rewardId)
{
    Json data;
    SetPostData(data).Set("id", rewardId);
    StartRoutine(PostRequest("/user/get_reward", data, &eventGetRewards));
}

void RynIServer::SendMail(Json& data)
{
    StartRoutine(PostRequest("/user/send_mail", SetPostData(data), &eventSendMail));
}

void RynIServer::DeleteMail(Json& data)
{
    StartRoutine(PostRequest("/user/del_mail", SetPostData(data), &eventDeleteMail));
}

void RynIServer::SetName(Json& data)
{
    StartRoutine(PostRequest("/user/set_name", SetPostData(data), &eventSetName));
}

Json& RynIServer::SetPostData(Json& data)
{
    data.Set("uid", NimJni::GetDeviceId());
    return data;
}

void RynIServer::PostAsDevice(const char* path, Json data, const ResponseEvent& event)
{
    StartRoutine(PostRequest(path, SetPostData(data), &event));
}

// The data is taken by value because the routine outlives the call that started it. The path and
// the event are only pointed to, so both must last until the reply; callers pass literals and
// members.
Routine RynIServer::PostRequest(const char* path, Json data, const ResponseEvent* event)
{
    const auto request = Network::PostJsonRequest(AddressOf(path), data.Text(), requestTimeout);
    while (!request->IsDone())
        co_await NextFrame();
    OnResponse(*request, data, *event);
}

void RynIServer::OnResponse(const HttpRequest& request, const Json& postData, const ResponseEvent& event)
{
    const Json reply = JsonHelper::ToObject(request.Body());
    const std::optional<std::string> error = ErrorOf(request, reply);
    // With an error the listener gets null, even if the body held a readable object.
    event(error ? Json() : reply, error, postData);
}

void RynIServer::SpeedTest(const std::string& url)
{
    if (m_speedTestWebRequest && !m_speedTestWebRequest->IsDone()) m_speedTestWebRequest->Abort();

    HttpRequest::Options options;
    options.url = url;
    options.timeout = kSpeedTestTimeout;
    options.keepsBody = false;
    auto request = std::make_unique<HttpRequest>(std::move(options));
    // The reference has to be taken before the move below empties the pointer.
    m_speedTestWebRequest = *request;
    StartRoutine(WatchSpeedTest(std::move(request)));
}

Routine RynIServer::WatchSpeedTest(std::unique_ptr<HttpRequest> request)
{
    // Keeps the connect event to one call per test. A download that brings no bytes ends without
    // it.
    bool isConnected = false;
    while (!request->IsDone()) {
        co_await NextFrame();
        // A small download begins and ends within one frame.
        if (!isConnected && request->BytesReceived() > 0 && !request->HasFailed()) {
            isConnected = true;
            eventSpeedTestConnect();
        }
    }
    // Success reports status 0, not the HTTP status.
    if (request->HasFailed())
        eventSpeedTestResponse(false, request->Status(), request->ErrorText());
    else
        eventSpeedTestResponse(true, 0, std::nullopt);
}
