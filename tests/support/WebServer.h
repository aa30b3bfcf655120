#pragma once

#include "engine/core/ChildProcess.h"
#include "support/Folders.h"

#include <string>
#include <vector>

namespace Testing {

/// A real nginx on a free loopback port. It answers once it is made, and stops when it is destroyed.
class WebServer {
public:
    struct Options {
        /// The folder that it serves.
        std::string root;
        /// Further directives for its `server` block: "location /slow/ { limit_rate 1k; }".
        std::string config;
        /// With a self-signed certificate, which the game must refuse.
        bool usesTls = false;
    };

    struct Request {
        std::string method;
        /// With its query.
        std::string path;
        int status = 0;
        /// Only of a request that was passed on with `proxy_pass`, since nginx reads no other's.
        std::string body;
    };

    explicit WebServer(Options options);
    ~WebServer();

    /// "http://127.0.0.1:PORT/" and the path.
    std::string Url(const std::string& path = {}) const;
    int Port() const { return m_port; }

    /// The access log: the requests that it has finished with, oldest first.
    std::vector<Request> Requests() const;

    /// From now on connections are refused.
    void Stop();

private:
    std::string Configuration() const;
    bool TryToStart();

    Options m_options;
    TemporaryFolder m_folder;
    int m_port = 0;
    std::optional<Engine::ChildProcess> m_nginx;
};

/// Runs a program to its end and gives what it wrote; throws when it fails.
std::string OutputOf(const std::vector<std::string>& arguments);

} // namespace Testing
