#pragma once

#include "engine/core/Delegate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Transfer;

/// One transfer over HTTP, HTTPS (certificates checked) or `file://`, where a file that was read is 200 and anything
/// else 404. It starts when it is made and is aborted when it is destroyed; it never ends in the frame that made it.
class HttpRequest : public Object {
public:
    /// What any body may come to, unless a request asks for less.
    static constexpr size_t kLargestBody = 128 << 20;

    struct Options {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        /// Makes it a POST.
        std::optional<std::string> body;
        /// Seconds, rounded up to whole ones, that connecting may take, and that the transfer may then go on bringing
        /// nothing, or too little to be of use; 0 for no limit. The time that it waits for a connection of its own,
        /// while all those to its host are busy, is not counted, and neither is the length of a transfer that moves.
        float timeout = 0;
        /// When false, what comes over HTTP is counted and thrown away.
        bool keepsBody = true;
        /// A longer body is broken off as it arrives, and the request fails.
        size_t largestBody = kLargestBody;
    };

    /// What a transfer came to.
    struct Response {
        int status = 0;
        /// Their names are in lower case.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string networkError;
        /// The body was broken off at its cap.
        bool isTooLarge = false;
        /// It timed out: no connection was made, or nothing or too little came, in its `timeout` seconds.
        bool isStalled = false;
        /// No server could be reached: no network, a name that does not resolve, a connection refused.
        bool isUnreachable = false;
    };

    explicit HttpRequest(Options options);
    ~HttpRequest() override;

    bool IsDone() const;
    /// No whole answer came: no network, a time-out, a bad certificate, a cut-off body, an abort.
    bool IsNetworkError() const;
    /// The status is 400 or more.
    bool IsHttpError() const;
    bool HasFailed() const { return IsNetworkError() || IsHttpError(); }
    /// The network error of a body that was longer than the request allows.
    bool IsTooLarge() const { return m_response.isTooLarge; }
    /// The network error of a request that timed out, saying how: "no data for 20 s", "less than 1 KB a second for
    /// 20 s" or "no connection in 20 s".
    bool IsStalled() const { return m_response.isStalled; }
    bool IsUnreachable() const { return m_response.isUnreachable; }
    /// "" unless it has failed.
    const std::string& ErrorText() const;

    /// 0 without an answer.
    int Status() const;
    const std::string& Body() const;
    /// Whatever its case.
    std::optional<std::string> Header(std::string_view name) const;
    /// From 0 to 1.
    float Progress() const;
    /// Of the body, so far.
    int64_t BytesReceived() const { return m_bytesReceived; }

    /// Ends it at once as a network error, "Request aborted".
    void Abort();

    /// For callers that do not poll. After an abort it comes in the next frame. It may destroy the request.
    Action done;

private:
    void Poll();
    void End(Response response);

    std::unique_ptr<Transfer> m_transfer;
    /// Why no transfer was started.
    std::string m_refusal;
    Response m_response;
    std::string m_errorText;
    int64_t m_bytesReceived = 0;
    bool m_isDone = false;
};

} // namespace Engine
