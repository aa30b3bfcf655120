/*
 * Runs downloads against a local web server and checks what arrives, what is refused and what the
 * bundle cache keeps. Fetch drives a plain request to its end, and Download does so for a bundle,
 * giving its text or "failed". Serve and Publish overwrite the one bundle on the server and return
 * its version, so a test can ask for a version the server no longer has and so tell the cache from
 * the network. Tests that go offline, or that read the server's list of requests, stop the server
 * first.
 */
#include "engine/assets/Bitmap.h"
#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/net/BundleDownload.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Samples.h"
#include "support/WebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class DownloadTest : public EngineTest {
protected:
    // The sizes go with the rates in the server's configuration. At 4 KB a second the 1 MB of
    // "slow" takes over four minutes, so no test waits for its end, while "paced" is through in
    // seconds.
    DownloadTest()
    {
        Files::Write(m_root + "/text", "hello");
        Files::Write(m_root + "/slow", std::string(1 << 20, 'x'));
        Files::Write(m_root + "/paced", std::string(8 << 10, 'x'));
        Files::Write(m_root + "/trickling", std::string(8 << 10, 'x'));
        Files::Write(m_root + "/stalled", std::string(8 << 10, 'x'));
    }

    /// Its version.
    BundleHash Publish(const std::string& text) const { return Serve(ZipOf({{"asset.bytes", text}})); }
    BundleHash Serve(const std::string& bytes) const
    {
        Files::Write(m_root + "/bundle", bytes);
        return BundleHash::Of(bytes);
    }

    std::unique_ptr<HttpRequest> Fetch(HttpRequest::Options options)
    {
        auto request = std::make_unique<HttpRequest>(std::move(options));
        // No request is done when it is made, not even one that must fail, so its owner has time
        // to set a callback.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    /// The text of the bundle's asset, or what went wrong.
    std::string Download(const BundleHash& hash, const std::string& name = "bundle")
    {
        // A version of zero asks for none in particular: the cache's latest is taken if there is
        // one, and otherwise whatever the server has.
        BundleDownload download(m_server.Url("bundle"), name, hash, 0);
        EXPECT_TRUE(RunUntil([&] { return download.IsDone(); }));
        if (download.HasFailed()) return "failed";
        const auto bundle = download.TakeBundle();
        return bundle->Load<TextAsset>("asset")->Bytes();
    }

    // The order of these members matters: the server needs the folder's name, and the last one
    // writes the first bundle into that folder. The space in the name tests how paths are written
    // in URLs.
    const std::string m_root = m_folder / "web root";
    WebServer m_server{{.root = m_root, .config = R"(
        location /slow { limit_rate 4k; }
        location /paced { limit_rate 4k; }
        location /trickling { limit_rate 300; }
        location /stalled { limit_rate 1; }
        location /moved { return 302 /text; }
        location /loop { return 302 /loop; }
        location /escape { return 302 file:///etc/passwd; }
        location /answer { return 200; }
        location /post { proxy_pass http://127.0.0.1:$server_port/answer; })"}};
    const BundleHash m_one = Publish("one");
};

TEST_F(DownloadTest, StatusesHeadersAndBodiesGoBothWays)
{
    const auto first = Fetch({.url = m_server.Url("moved")});
    EXPECT_EQ(first->Body(), "hello");
    const auto again =
        Fetch({.url = m_server.Url("text"), .headers = {{"If-None-Match", first->Header("ETAG").value()}}});
    // Not modified is an answer, not a failure, though it brings no body.
    EXPECT_EQ(again->Status(), 304);
    EXPECT_FALSE(again->HasFailed());

    const auto missing = Fetch({.url = m_server.Url("missing")});
    EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError());
    EXPECT_THAT(missing->ErrorText(), HasSubstr("404"));

    // The server passes this path on to another of its own, for which it has to read the body that
    // was sent.
    Fetch({.url = m_server.Url("post"), .body = R"({"a":1})"});
    m_server.Stop();
    EXPECT_THAT(m_server.Requests(), Contains(FieldsAre("POST", "/post", 200, R"({"a":1})")));
}

TEST_F(DownloadTest, WhatBringsNoWholeTrustedAnswerIsANetworkError)
{
    const WebServer untrusted({.root = m_root, .usesTls = true});
    EXPECT_THAT(Fetch({.url = untrusted.Url("text")})->ErrorText(), HasSubstr("certificate"));
    // A redirect from the web may not lead to a file on this machine.
    EXPECT_THAT(Fetch({.url = m_server.Url("escape")})->ErrorText(), "Unsupported protocol");
    EXPECT_THAT(Fetch({.url = "ftp://127.0.0.1/"})->ErrorText(), "Unsupported protocol");
    // The cap holds for what a redirect leads to.
    const auto capped = Fetch({.url = m_server.Url("moved"), .largestBody = 3});
    EXPECT_TRUE(capped->IsTooLarge());
    EXPECT_THAT(capped->ErrorText(), HasSubstr("size exceeded"));
    // No cap is given in the next request, so the 1 GB file runs into the one that holds by
    // default.
    std::filesystem::resize_file(m_root + "/text", 1 << 30);
    EXPECT_THAT(Fetch({.url = m_server.Url("text")})->ErrorText(), HasSubstr("size exceeded"));
    // Read whole, it would take minutes.
    EXPECT_THAT(Fetch({.url = m_server.Url("slow"), .largestBody = 1000})->ErrorText(), HasSubstr("size exceeded"));
    // A file on disk that is over the cap is answered as if it were missing.
    EXPECT_EQ(Fetch({.url = "file://" + m_root + "/slow", .largestBody = 1000})->Status(), 404);

    HttpRequest cut({.url = m_server.Url("slow")});
    // Waits until part of the body is there, so that stopping the server cuts the transfer in its
    // middle. That part is dropped, and the body stays empty.
    ASSERT_TRUE(RunUntil([&] { return cut.Progress() > 0; }));
    m_server.Stop();
    ASSERT_TRUE(RunUntil([&] { return cut.IsDone(); }));
    EXPECT_TRUE(cut.IsNetworkError());
    EXPECT_EQ(cut.Body(), "");
}

/// A port on which the system takes no more connections, and answers nothing to a further one, as a host that is
/// down or cut off does.
class Unanswering {
public:
    Unanswering()
    {
        // Port 0 lets the system pick a free one. getsockname then writes the choice back into the
        // address, which the connections below need.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_listener, 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Never accepted, they fill its queue.
        for (int& filler : m_fillers) {
            // Non-blocking, since a connection that finds the queue full would otherwise hold up
            // the test itself.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), size);
        }
    }
    // The object owns its sockets, and a copy would close them a second time.
    Unanswering(const Unanswering&) = delete;
    Unanswering& operator=(const Unanswering&) = delete;
    ~Unanswering()
    {
        for (const int filler : m_fillers)
            close(filler);
        close(m_listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/text", m_port); }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    std::array<int, 4> m_fillers{};
    int m_port = 0;
};

TEST_F(DownloadTest, ATimeOutGivesUpOnWhatBringsTooLittleToEverEndAndSaysHow)
{
    // Slow, but never so slow that it could not end.
    EXPECT_EQ(Fetch({.url = m_server.Url("paced"), .timeout = 1})->Body().size(), 8 << 10);

    // Some data does arrive on the second path, but 300 bytes a second is below the least rate, so
    // it is given up as well.
    const std::pair<const char*, const char*> cases[] = {
        {"stalled", "no data for 2 s"},
        {"trickling", "less than 1 KB a second for 2 s"},
    };
    for (const auto& [path, reason] : cases) {
        // The limit of 1.5 s appears in the reasons as 2 s, in whole seconds.
        const auto request = Fetch({.url = m_server.Url(path), .timeout = 1.5f});
        EXPECT_TRUE(request->IsStalled()) << path;
        EXPECT_EQ(request->ErrorText(), reason) << path;
    }
    const Unanswering unanswering;
    const auto unanswered = Fetch({.url = unanswering.Url(), .timeout = 1});
    EXPECT_TRUE(unanswered->IsStalled());
    EXPECT_EQ(unanswered->ErrorText(), "no connection in 1 s");
}

TEST_F(DownloadTest, TheTimeThatARequestWaitsForAConnectionIsNotTheServers)
{
    // They hold every connection that the game opens to the host.
    std::vector<std::unique_ptr<HttpRequest>> stalled;
    for (int i = 0; i < 8; ++i)
        stalled.push_back(
            std::make_unique<HttpRequest>(HttpRequest::Options{.url = m_server.Url("stalled"), .timeout = 2}));
    // Lets the eight take their connections before the next request joins the queue.
    Tick();
    // It waits about 2 s for a free connection, twice its own time-out, and still succeeds: its
    // time starts with the connection.
    EXPECT_EQ(Fetch({.url = m_server.Url("text"), .timeout = 1})->Body(), "hello");
    for (const auto& each : stalled)
        EXPECT_EQ(each->ErrorText(), "no data for 2 s");
}

TEST_F(DownloadTest, FilesAreReadWithoutANetwork)
{
    Device::S().SetNetworkReachability(Reachability::NotReachable);
    EXPECT_TRUE(Fetch({.url = m_server.Url("text")})->IsNetworkError());
    // The space may be written plainly or as %20. A folder is no file and gives 404, like a name
    // that does not exist.
    const std::pair<const char*, int> cases[] = {
        {"web root/text", 200}, {"web%20root/text", 200}, {"web root", 404}, {"missing", 404}};
    for (const auto& [path, status] : cases)
        EXPECT_EQ(Fetch({.url = "file://" + m_folder / path})->Status(), status) << path;
}

TEST_F(DownloadTest, ADownloadMayBeDestroyedAtAnyMomentEvenByItsCallback)
{
    auto request = std::make_unique<HttpRequest>(HttpRequest::Options{.url = m_server.Url("text")});
    auto sibling = std::make_unique<HttpRequest>(HttpRequest::Options{.url = m_server.Url("slow")});
    sibling->done = {this, [] { ADD_FAILURE(); }};
    // The callback destroys the request that is calling it, and a second one still under way,
    // whose own callback must then never come.
    request->done = {this, [&] {
                         request.reset();
                         sibling.reset();
                     }};
    ASSERT_TRUE(RunUntil([&] { return !request; }));

    // Destroyed after 0 to 5 frames, the download is caught at different stages of its work.
    for (int frames = 0; frames < 6; ++frames) {
        BundleDownload download(m_server.Url("bundle"), "bundle", m_one, 0);
        Tick(frames);
    }
    EXPECT_TRUE(RunUntil([] { return !App().IsBusy(); }));

    BundleDownload aborted(m_server.Url("slow"), "slow", m_one, 0);
    aborted.Abort();
    EXPECT_EQ(aborted.ErrorText(), "Request aborted");
    // Still running when the engine quits and destroyed only after that, at the end of the test.
    const HttpRequest outliving({.url = m_server.Url("slow")});
    Tick();
    Quit();
}

TEST_F(DownloadTest, TheCacheServesTheLastTwoVersionsOfEachBundleOffline)
{
    EXPECT_EQ(Download({}), "one");
    const BundleHash two = Publish("two");
    // The server already has the second version, but a request for none in particular is content
    // with the one in the cache.
    EXPECT_EQ(Download({}), "one");
    EXPECT_EQ(Download(two), "two");
    const BundleHash three = Publish("three");
    // The server has moved on to the third version, so this one can come from nowhere but the
    // cache.
    EXPECT_EQ(Download(two), "two");
    EXPECT_EQ(Download({}), "two");
    // As a list written elsewhere gives it.
    EXPECT_EQ(Download(BundleHash::Parse(ToUpper(three.Text()) + "\r")), "three");

    m_server.Stop();
    Restart();
    EXPECT_EQ(Download(three), "three");
    EXPECT_EQ(Download({}), "three");
    EXPECT_EQ(Download(two), "two");
    // Two versions are kept, and the third has pushed out the first. The server is stopped, so it
    // cannot be fetched again.
    EXPECT_EQ(Download(m_one), "failed");
    BundleCache::Clear();
    EXPECT_EQ(Download({}), "failed");
}

TEST_F(DownloadTest, BytesOfAnotherVersionAreRefusedAndTheHeldOneKept)
{
    EXPECT_EQ(Download(m_one), "one");
    const BundleHash two = Publish("two");
    // Takes the place of the version just published, so the server sends a bundle that reads well
    // but is not the one asked for.
    Publish("other contents, well formed");
    BundleDownload download(m_server.Url("bundle"), "bundle", two, 0);
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_TRUE(download.IsUnusable());
    EXPECT_THAT(download.ErrorText(), HasSubstr("not the listed " + two.Text()));
    EXPECT_TRUE(Logged("Bundle bundle is refused: its bytes are version "));
    EXPECT_FALSE(BundleCache::Contains("bundle", two));
    EXPECT_TRUE(BundleCache::Contains("bundle", m_one));
    EXPECT_EQ(BundleHash::Of("").Text(), "99aa06d3014798d86001c324468d497f");
}

TEST_F(DownloadTest, TheCacheHoldsOnlyReadableBundles)
{
    std::string damaged = ZipOf({{"asset.bytes", "one"}});
    // Changes a byte of the contents but not the checksum stored for them. The version is taken
    // from the damaged bytes and matches, so the refusal has to come from reading the bundle.
    damaged[damaged.find("one")] = 'x';
    const BundleHash ofDamaged = Serve(damaged);
    EXPECT_EQ(Download(ofDamaged), "failed");
    EXPECT_FALSE(BundleCache::Contains("bundle", ofDamaged));

    Publish("one");
    Download(m_one);
    const std::string cached = Files::DataPath("BundleCache/bundle.cache/" + m_one.Text());
    ASSERT_TRUE(Files::Exists(cached));
    // Spoils the copy in the cache behind the engine's back. The server still has the good one,
    // and it must be fetched again.
    Files::Write(cached, damaged);
    EXPECT_EQ(Download(m_one), "one");

    BundleCache::Clear();
    // With a file where its folder belongs the cache can store nothing, yet the download itself
    // must still succeed.
    Files::Write(Files::DataPath("BundleCache"), "a file in the folder's way");
    EXPECT_EQ(Download(m_one), "one");
}

TEST_F(DownloadTest, ARedirectLoopCostsAFewRequestsAndFails)
{
    EXPECT_THAT(Fetch({.url = m_server.Url("loop")})->ErrorText(), HasSubstr("redirect"));
    m_server.Stop();
    // The first request and three redirects.
    EXPECT_EQ(std::ranges::count(m_server.Requests(), "/loop", &WebServer::Request::path), 4);
}

TEST_F(DownloadTest, ABundleBeyondItsKindsLimitsFailsWithTheReasonAndIsNotKept)
{
    // The cases lie at these limits or just past them: 20 x 20 is 400 pixels and passes, 21 x 20
    // is 420 and does not. 4000 bytes of contents make a file over 4000, as the archive adds its
    // own headers, while 3001 bytes fit the file's limit but not that of the contents.
    const BundleLimits limits{.largestFile = 4000, .largestContents = 3000, .largestImage = 20 * 20};
    const std::pair<std::string, std::string> cases[] = {
        {ZipOf({{"asset.png", Bitmap({20, 20}).EncodePng()}, {"asset.bytes", std::string(2000, 'x')}}), ""},
        {ZipOf({{"asset.bytes", std::string(4000, 'x')}}), "Maximum file size exceeded"},
        {ZipOf({{"asset.bytes", std::string(3001, 'x')}}), "asset.bytes claims 3001 bytes"},
        {ZipOf({{"asset.png", Bitmap({21, 20}).EncodePng()}}), "asset.png is 21 x 20 pixels"},
        {ZipOf({{"asset.jpg", "no image"}}), "asset.jpg: ImageError: neither PNG nor JPEG"},
    };
    for (const auto& [bytes, reason] : cases) {
        const BundleHash version = Serve(bytes);
        BundleDownload download(m_server.Url("bundle"), "bundle", version, 0, limits);
        ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
        // An empty reason marks the case that must be accepted. For the others the bundle is
        // missing, the log names the reason and the cache stays without that version.
        EXPECT_EQ(download.HasFailed(), !reason.empty()) << reason;
        EXPECT_EQ(download.IsUnusable(), !reason.empty()) << reason;
        EXPECT_THAT(download.ErrorText(), HasSubstr(reason));
        EXPECT_EQ(Logged("Bundle bundle is refused: " + reason), !reason.empty()) << reason;
        EXPECT_EQ(BundleCache::Contains("bundle", version), reason.empty()) << reason;
        EXPECT_EQ(download.TakeBundle() != nullptr, reason.empty()) << reason;
        BundleCache::Clear();
    }

    // A bundle kept before the limits were lowered is held to them too, and fetched again.
    Publish("one");
    Download(m_one);
    const std::string kept = Files::DataPath("BundleCache/bundle.cache/" + m_one.Text());
    Files::Write(kept, ZipOf({{"asset.bytes", std::string(3001, 'x')}}));
    BundleDownload again(m_server.Url("bundle"), "bundle", m_one, 0, limits);
    ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
    // The oversized copy in the cache is passed over, and the text comes from the server.
    EXPECT_EQ(again.TakeBundle()->Load<TextAsset>("asset")->Bytes(), "one");
}

TEST_F(DownloadTest, NoNameLeadsOutOfTheCache)
{
    // Steps upward, an absolute path and no name at all: each must still work as a name in the
    // cache, to be found and cleared like any other.
    for (const std::string name : {"..", "../../outside", "/tmp/outside", ""}) {
        Download(m_one, name);
        EXPECT_TRUE(BundleCache::Contains(name, m_one)) << name;
        BundleCache::Clear();
        EXPECT_FALSE(BundleCache::Contains(name, m_one)) << name;
    }
    // After the last clearing nothing is left in the data folder, so no name has put a file beside
    // the cache.
    EXPECT_TRUE(std::filesystem::is_empty(Files::DataPath()));
    // The length of 32 is right for a version, but the characters are not, and what cannot be read
    // becomes zero.
    EXPECT_TRUE(BundleHash::Parse("../" + std::string(29, '1')).IsZero());
}

} // namespace
