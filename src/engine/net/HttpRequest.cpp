/*
 * Carries one request from its construction to `done` by polling. The constructor either starts a
 * transfer or notes a refusal, and registers `Poll` in both cases, so that a refused request ends
 * by the same path as one that ran. `Poll` waits for a response and hands it to `End`, which
 * stores it for the accessors.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/net/Transfer.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kNoNetwork = "No network";

/// A real run always tries, since a machine with no network can still reach itself.
bool IsSimulatedOffline()
{
    return App().Options().isSimulated && Device::S().NetworkReachability() == Reachability::NotReachable;
}

} // namespace

HttpRequest::HttpRequest(Options options)
{
    // Only the test of the scheme ignores case; the transfer gets the address as it was written,
    // since a path may depend on it.
    const std::string url = ToLower(options.url);
    if (url.starts_with(kFileScheme))
        m_transfer = Transfer::FromFile(std::string_view(options.url).substr(kFileScheme.size()), options.largestBody);
    else if (!url.starts_with("http://") && !url.starts_with("https://"))
        m_refusal = "Unsupported protocol";
    else if (IsSimulatedOffline())
        m_refusal = kNoNetwork;
    else
        m_transfer = Transfer::OverHttp(options);
    App().polling.Add(this, &HttpRequest::Poll);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const
{
    return m_isDone;
}

bool HttpRequest::IsNetworkError() const
{
    return !m_response.networkError.empty();
}

bool HttpRequest::IsHttpError() const
{
    return m_response.status >= 400;
}

const std::string& HttpRequest::ErrorText() const
{
    return m_errorText;
}

int HttpRequest::Status() const
{
    return m_response.status;
}

const std::string& HttpRequest::Body() const
{
    return m_response.body;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    const std::string wanted = ToLower(name);
    for (const auto& [header, value] : m_response.headers)
        if (header == wanted) return value;
    return std::nullopt;
}

float HttpRequest::Progress() const
{
    if (m_transfer) return m_transfer->Progress();
    return m_isDone && !IsNetworkError() ? 1 : 0;
}

void HttpRequest::Abort()
{
    // `done` is not raised here: the next `Poll` finds the request ended and goes straight to it.
    if (!m_isDone) End({.networkError = "Request aborted"});
}

void HttpRequest::Poll()
{
    if (!m_isDone) {
        std::optional<Response> response = m_transfer
            ? m_transfer->Poll()
            : Response{.networkError = m_refusal, .isUnreachable = m_refusal == kNoNetwork};
        // Read before `End`, which destroys the transfer and its count.
        if (m_transfer) m_bytesReceived = m_transfer->BytesReceived();
        if (!response) return;
        End(std::move(*response));
    }
    // `done` may destroy the request, so the removal comes first and no member is touched
    // afterwards.
    App().polling.Remove({this, &HttpRequest::Poll});
    done();
}

void HttpRequest::End(Response response)
{
    m_transfer.reset();
    m_response = std::move(response);
    // A file transfer counts 0 bytes, so its body's size stands in; a discarded body is empty, and
    // the transfer's count stays.
    m_bytesReceived = std::max<int64_t>(m_bytesReceived, std::ssize(m_response.body));
    m_isDone = true;
    if (HasFailed()) m_errorText = IsNetworkError() ? m_response.networkError : fmt::format("HTTP status {}", Status());
}

} // namespace Engine
