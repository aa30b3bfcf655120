/*
 * Builds POST requests and, for forms, sees them through. `PostJsonRequest` leaves the request to
 * its caller, while `DoPost` gives it to a routine that looks once a frame whether it is done.
 */
#include "platform/server/Network.h"

using namespace Engine;

namespace {

std::unique_ptr<HttpRequest> Post(std::string url, const char* contentType, std::string body, float timeout)
{
    return std::make_unique<HttpRequest>(HttpRequest::Options{.url = std::move(url),
        .headers = {{"Content-Type", contentType}},
        .body = std::move(body),
        .timeout = timeout});
}

// Takes its arguments by value because it outlives `DoPost`. The request dies with the routine, so
// the callback must not keep the reference.
Routine CallBackWhenDone(
    std::unique_ptr<HttpRequest> request, Network::OnNetworkResponse callback, std::string requestId)
{
    while (!request->IsDone())
        co_await NextFrame();
    callback(*request, requestId);
}

} // namespace

std::unique_ptr<HttpRequest> Network::PostJsonRequest(std::string url, std::string json, float timeout)
{
    return Post(std::move(url), "application/json", std::move(json), timeout);
}

void Network::DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId)
{
    auto request = Post(std::move(url), "application/x-www-form-urlencoded", std::move(data), 0);
    StartRoutine(CallBackWhenDone(std::move(request), std::move(callback), std::move(requestId)));
}
