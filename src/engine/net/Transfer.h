#pragma once

#include "engine/net/HttpRequest.h"

namespace Engine {

/// One way of fetching an address. Its `HttpRequest` owns it, and destroying it breaks it off.
class Transfer {
public:
    static std::unique_ptr<Transfer> OverHttp(const HttpRequest::Options& options);
    static std::unique_ptr<Transfer> FromFile(std::string_view path, size_t largestBody);

    virtual ~Transfer() = default;

    /// The response, once it is over.
    virtual std::optional<HttpRequest::Response> Poll() = 0;
    virtual float Progress() const { return 0; }
    virtual int64_t BytesReceived() const { return 0; }
};

} // namespace Engine
