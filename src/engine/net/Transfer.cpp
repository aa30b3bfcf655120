#include "engine/net/Transfer.h"

#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace Engine {

namespace {

using Response = HttpRequest::Response;

/// An address moved once or twice is common; more is a loop or a portal, and each step costs a request.
constexpr long kMostRedirects = 3;
constexpr long kMostConnectionsPerHost = 8;
/// Sockets are read once a frame, so the size of a read sets the top speed.
constexpr long kReadSize = 256 << 10;
/// Bytes a second. A transfer that brings less for all of its time-out is given up as one that brings nothing: at that
/// pace a picture takes longer than anybody waits for it, while even the slowest mobile line that works brings several
/// times as much.
constexpr long kSlowestRate = 1 << 10;

using Clock = std::chrono::steady_clock;

/// Moves all the HTTP transfers on, once a frame. They share it, since they may outlive the service that made it.
class Connections : public Object {
public:
    Connections()
    {
        curl_multi_setopt(m_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnectionsPerHost);
        App().polling.Add(this, &Connections::Advance);
    }

    void Add(CURL* handle)
    {
        const bool isAdded = curl_multi_add_handle(m_multi.get(), handle) == CURLM_OK;
        m_results[handle] = isAdded ? std::nullopt : std::optional(CURLE_FAILED_INIT);
    }

    void Remove(CURL* handle)
    {
        curl_multi_remove_handle(m_multi.get(), handle);
        m_results.erase(handle);
    }

    std::optional<CURLcode> ResultOf(CURL* handle) const { return m_results.at(handle); }

private:
    void Advance()
    {
        if (m_results.empty()) return;
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count))
            if (message->msg == CURLMSG_DONE) m_results[message->easy_handle] = message->data.result;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), &curl_multi_cleanup};
    std::map<CURL*, std::optional<CURLcode>> m_results;
};

struct Network : Service<Network> {
    Network()
    {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        connections = std::make_shared<Connections>();
    }

    std::shared_ptr<Connections> connections;
};

class HttpTransfer final : public Transfer {
public:
    explicit HttpTransfer(const HttpRequest::Options& options)
        : m_body{.largest = options.largestBody}, m_timeout(options.timeout > 0 ? std::ceil(options.timeout) : 0)
    {
        Set(CURLOPT_URL, options.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(options.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Measured only once there is a connection: a request waiting for one of its host's few connections is kept
        // waiting by the game and not by the server, and a time limit on the whole transfer would also break off a
        // large download on a slow line that works.
        if (m_timeout > 0) {
            Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(TruncateToInt(m_timeout * 1000)));
            Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(TruncateToInt(m_timeout)));
            Set(CURLOPT_LOW_SPEED_LIMIT, kSlowestRate);
        }
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or breaking off would wait for a name look-up to end.
        Set(CURLOPT_BUFFERSIZE, kReadSize);
        if (options.keepsBody) Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_body.largest));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_USERAGENT, "Pellamor/" PELLAMOR_VERSION);
        Set(CURLOPT_WRITEFUNCTION, options.keepsBody ? &Receive : &Discard);
        Set(CURLOPT_WRITEDATA, &m_body);
        for (const auto& [name, value] : options.headers)
            AddHeader(fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        if (options.body) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, options.body->data());
        }
        m_connections->Add(m_handle.get());
    }

    ~HttpTransfer() override { m_connections->Remove(m_handle.get()); }

    std::optional<Response> Poll() override
    {
        const std::optional<CURLcode> result = m_connections->ResultOf(m_handle.get());
        if (!result) return std::nullopt;
        Response response{.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE))};
        response.isTooLarge = *result == CURLE_WRITE_ERROR || *result == CURLE_FILESIZE_EXCEEDED;
        if (response.isTooLarge) {
            response.networkError = fmt::format(
                "{}: more than the {} bytes allowed", curl_easy_strerror(CURLE_FILESIZE_EXCEEDED), m_body.largest);
            return response;
        }
        // Whatever was still to come, a server that sent nothing, or next to nothing, in all that time is not slow but
        // stuck, and is told apart, since trying it again at once would keep its player waiting as long again.
        response.isStalled = *result == CURLE_OPERATION_TIMEDOUT;
        if (response.isStalled) {
            response.networkError = WhyTimedOut();
            return response;
        }
        if (*result != CURLE_OK) {
            response.networkError = curl_easy_strerror(*result);
            response.isUnreachable = *result == CURLE_COULDNT_RESOLVE_HOST || *result == CURLE_COULDNT_RESOLVE_PROXY ||
                *result == CURLE_COULDNT_CONNECT;
            return response;
        }
        response.body = std::move(m_body.bytes);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_handle.get(), CURLH_HEADER, -1, header));)
            response.headers.emplace_back(ToLower(header->name), header->value);
        return response;
    }

    float Progress() const override
    {
        const auto whole = static_cast<float>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        const auto arrived = static_cast<float>(Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T));
        return whole > 0 ? std::min(arrived / whole, 1.0f) : 0;
    }

    int64_t BytesReceived() const override { return Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T); }

private:
    struct Body {
        std::string bytes;
        size_t largest = 0;
        std::optional<Clock::time_point> lastArrival;
    };

    static size_t Discard(const char*, size_t, size_t size, void* target)
    {
        static_cast<Body*>(target)->lastArrival = Clock::now();
        return size;
    }

    /// A server may send no length, or a false one, so the cap holds for what really arrives.
    static size_t Receive(const char* data, size_t, size_t size, void* target)
    {
        auto& body = *static_cast<Body*>(target);
        if (body.bytes.size() + size > body.largest) return 0;
        body.bytes.append(data, size);
        body.lastArrival = Clock::now();
        return size;
    }

    std::string WhyTimedOut() const
    {
        // Then nothing was asked of a server at all.
        if (Info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) == 0)
            return fmt::format("no connection in {:g} s", m_timeout);
        const std::chrono::duration<float> sinceArrival =
            Clock::now() - m_body.lastArrival.value_or(Clock::time_point());
        if (sinceArrival.count() >= m_timeout) return fmt::format("no data for {:g} s", m_timeout);
        return fmt::format("less than {} KB a second for {:g} s", kSlowestRate >> 10, m_timeout);
    }

    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(m_handle.get(), option, value);
    }

    template <class T>
    T Info(CURLINFO info) const
    {
        T value{};
        curl_easy_getinfo(m_handle.get(), info, &value);
        return value;
    }

    void AddHeader(std::string line)
    {
        // A line break in a value would start a header of its own.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }

    BackgroundWork m_work;
    std::shared_ptr<Connections> m_connections = Network::S().connections;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    Body m_body;
    float m_timeout = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};

std::string PercentDecoded(const std::string& text)
{
    const std::unique_ptr<char, decltype(&curl_free)> decoded(
        curl_easy_unescape(nullptr, text.c_str(), 0, nullptr), &curl_free);
    return decoded ? decoded.get() : text;
}

/// The path may be percent-encoded, or be a folder's name just as it is.
Response ReadLocalFile(const std::string& path, size_t largestBody)
{
    const std::string file = Files::Exists(path) ? path : PercentDecoded(path);
    std::error_code failure;
    if (std::filesystem::file_size(file, failure) > largestBody || failure) return {.status = 404};
    try {
        return {.status = 200, .body = Files::Read(file).value()};
    } catch (const std::exception&) {
        return {.status = 404};
    }
}

class FileTransfer final : public Transfer {
public:
    FileTransfer(std::string_view path, size_t largestBody)
        : m_reading(
              RunInBackground([path = std::string(path), largestBody] { return ReadLocalFile(path, largestBody); }))
    {}

    std::optional<Response> Poll() override
    {
        return IsReady(m_reading) ? std::optional(m_reading.get()) : std::nullopt;
    }

private:
    std::future<Response> m_reading;
};

} // namespace

std::unique_ptr<Transfer> Transfer::OverHttp(const HttpRequest::Options& options)
{
    return std::make_unique<HttpTransfer>(options);
}

std::unique_ptr<Transfer> Transfer::FromFile(std::string_view path, size_t largestBody)
{
    return std::make_unique<FileTransfer>(path, largestBody);
}

} // namespace Engine
