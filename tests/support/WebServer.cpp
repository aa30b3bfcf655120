/*
 * Runs an nginx of the test's own on a loopback port, from a configuration written into a
 * temporary folder. The constructor makes a certificate if TLS is asked for, then tries one port
 * after another until the server listens. What clients asked for is read back from the access log,
 * which has a JSON array on each line.
 */
#include "support/WebServer.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace Testing {

using namespace Engine;

namespace {

// Each attempt looks for a port anew and writes the configuration again.
constexpr int kStartAttempts = 5;

// Doubled braces come out as nginx's own, and single ones are filled in by name. Text put in for
// {config} is not formatted again, so its braces are written singly. Without a daemon or a master
// process, the child that was started is the server itself, which `Poll` and `Terminate` rely on.
// The large buffer keeps request bodies of up to 1 MB in memory, where the log can take them from.
constexpr auto kConfiguration = R"(
daemon off;
master_process off;
pid {folder}/nginx.pid;
events {{}}
http {{
    log_format entry escape=json '["$request_method","$request_uri","$status","$request_body"]';
    access_log {folder}/access.log entry;
    client_body_buffer_size 1m;
    client_body_temp_path {folder}/body;
    fastcgi_temp_path {folder}/fastcgi;
    proxy_temp_path {folder}/proxy;
    scgi_temp_path {folder}/scgi;
    uwsgi_temp_path {folder}/uwsgi;
    server {{
        listen 127.0.0.1:{port}{tls};
        root "{root}";
        {config}
    }}
}}
)";

int FreePort()
{
    const FileDescriptor probe(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The port is left at 0, which asks the system to choose one; `getsockname` then tells which.
    // The probe closes on return, so that nginx can bind the port.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(probe.Number(), generic, size) != 0 || getsockname(probe.Number(), generic, &size) != 0)
        throw std::runtime_error("there is no free port");
    return ntohs(address.sin_port);
}

ChildProcess Start(const std::vector<std::string>& arguments)
{
    std::string error;
    std::optional<ChildProcess> process = ChildProcess::Start(arguments, ChildProcess::Streams::Connected, &error);
    if (!process) throw std::runtime_error(fmt::format("cannot start {}: {}", arguments.at(0), error));
    return std::move(*process);
}

} // namespace

WebServer::WebServer(Options options) : m_options(std::move(options))
{
    // Made before the first start, because the configuration names both files. The certificate is
    // for the IP address, as that is the host in the URLs that `Url` gives.
    if (m_options.usesTls)
        OutputOf({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_folder / "key.pem", "-out",
            m_folder / "certificate.pem"});
    // Another test may take the port between our look and nginx's.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt)
        if (TryToStart()) return;
    // This is the output of the last attempt; each start replaces the process before it.
    throw std::runtime_error("nginx does not start: " + m_nginx->Output());
}

WebServer::~WebServer()
{
    Stop();
}

std::string WebServer::Url(const std::string& path) const
{
    // "/a" and "a" give the same URL, with one slash after the port.
    const std::string relative = path.starts_with('/') ? path.substr(1) : path;
    return fmt::format("{}://127.0.0.1:{}/{}", m_options.usesTls ? "https" : "http", m_port, relative);
}

std::vector<WebServer::Request> WebServer::Requests() const
{
    std::vector<Request> requests;
    std::ifstream log(m_folder / "access.log");
    for (std::string line; std::getline(log, line);) {
        const std::optional<Json> entry = Json::Parse(line);
        // A line that is not complete JSON is passed over.
        if (!entry) continue;
        // The log format quotes every field, so the status is text as well and is parsed apart. A
        // line ["GET","/a?b=1","200",""] becomes a GET of "/a?b=1" with status 200 and an empty
        // body.
        const auto field = [&](size_t index) { return entry->Items().at(index).AsString().value(); };
        requests.push_back({field(0), field(1), ParseInt(field(2)).value_or(0), field(3)});
    }
    return requests;
}

// Returns only when nginx has ended. If it already has, the loop does not run, so the destructor
// may follow a test's own call.
void WebServer::Stop()
{
    // A signal that comes just before nginx goes to sleep does not wake it, so it is repeated.
    while (!m_nginx->Poll()) {
        m_nginx->Terminate();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string WebServer::Configuration() const
{
    // Goes straight after the port in the `listen` line, hence the space at its start. It has no
    // semicolon at its end, because the template's own comes next.
    const std::string tls =
        fmt::format(" ssl; ssl_certificate {0}/certificate.pem; ssl_certificate_key {0}/key.pem", m_folder.Path());
    return fmt::format(kConfiguration, fmt::arg("folder", m_folder.Path()), fmt::arg("port", m_port),
        fmt::arg("tls", m_options.usesTls ? tls : ""), fmt::arg("root", m_options.root),
        fmt::arg("config", m_options.config));
}

bool WebServer::TryToStart()
{
    // Chosen first, as `Configuration` writes `m_port` into the file.
    m_port = FreePort();
    // The stream is a temporary, so the file is written out and closed before nginx is started to
    // read it.
    std::ofstream(m_folder / "nginx.conf") << Configuration();
    // With setpriv it ends with a test that crashes; and a plain user's PATH lacks /usr/sbin.
    m_nginx = Start({"setpriv", "--pdeathsig", "KILL", "/usr/sbin/nginx", "-e", "stderr", "-p", m_folder.Path(), "-c",
        m_folder / "nginx.conf"});
    // It writes this file once it is listening.
    while (!std::filesystem::exists(m_folder / "nginx.pid")) {
        // nginx has given up, as it does when the port is taken. `m_nginx` keeps the ended
        // process, so the constructor can still quote its output.
        if (m_nginx->Poll()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string OutputOf(const std::vector<std::string>& arguments)
{
    ChildProcess process = Start(arguments);
    // Any status but 0 throws, so a caller that gets text back knows that the command succeeded.
    if (process.Wait() != 0) throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], process.Output()));
    return process.Output();
}

} // namespace Testing
