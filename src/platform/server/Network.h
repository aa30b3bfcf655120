#pragma once

#include "engine/net/HttpRequest.h"
#include "platform/bridge/CurrentComponent.h"

/// The two kinds of POST that the game server understands.
class Network : public CurrentComponent<Network> {
public:
    using OnNetworkResponse = Engine::Delegate<void(const Engine::HttpRequest& result, const std::string& requestId)>;

    /// `timeout` is in seconds, and 0 for none.
    static std::unique_ptr<Engine::HttpRequest> PostJsonRequest(std::string url, std::string json, float timeout = 0);

    /// Posts a form's text, and calls back however that ends.
    void DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId);
};
