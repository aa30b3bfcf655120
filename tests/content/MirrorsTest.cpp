/*
 * Runs the updater against two local web servers that share one mirror folder. A test usually
 * starts them with Serve, fetches the hash list with LearnVersions, and then changes the folder,
 * the network or the cache between downloads. What happened is read from the servers' logs of
 * status codes, the bundle cache, the stored list and the game's log. Reading a server's log stops
 * that server, so Statuses belongs at the end of a test. A hash list fetch opens a new round, in
 * which bundles that failed may be tried again.
 */
#include "content/ContentTest.h"
#include "content/loading/LoadManager.h"
#include "content/updates/BundleResMgr.h"
#include "content/updates/StoredHashList.h"
#include "engine/assets/ZipArchive.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/WebServer.h"

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::WebServer;

std::string EntryOf(const std::string& zip, const std::string& name)
{
    const Engine::ZipArchive archive(zip);
    for (size_t i = 0; i < archive.Entries().size(); ++i)
        if (archive.Entries()[i].name == name) return archive.Read(i);
    return "";
}

/// What the version of a bundle says of itself; nothing for the first.
std::string ReadmeOf(Bundle& bundle)
{
    return bundle.Contains("readme") ? bundle.Load<TextAsset>("readme")->Bytes() : "";
}

/// Two real servers, of which the cloud mirror is preferred.
class MirrorsTest : public Testing::ContentTest {
protected:
    // The options shape the cloud server alone; the other one is plain and healthy, so it can step
    // in. Both must be running before the settings are written, since the addresses come from
    // them.
    void Serve(WebServer::Options cloud = {})
    {
        cloud.root = MirrorRoot();
        m_cloud.emplace(cloud);
        m_cdn.emplace(WebServer::Options{.root = MirrorRoot()});
        SetSetting("mirrors.cloud", m_cloud->Url("coloring/PellamorBundle/AssetBundles/"));
        SetSetting("mirrors.cdn", m_cdn->Url("coloring/PellamorBundle/AssetBundles/"));
        UpdateMgr::S();
        Tick();
    }

    /// What a server answered for a file. It is stopped first, so that its log is whole.
    static std::vector<int> Statuses(std::optional<WebServer>& server, const std::string& file)
    {
        server->Stop();
        std::vector<int> statuses;
        // The folder in front of the name makes the whole file name count, not just its ending.
        // The codes stay in the order of the requests, which the tests compare.
        for (const WebServer::Request& request : server->Requests())
            if (request.path.ends_with("/Android/" + file)) statuses.push_back(request.status);
        return statuses;
    }

    // Waits for the end of the request and not for success: a failed one is done too, with a null
    // assetBundle and its reason in errorMsg.
    UpdateMgr::RequestPtr Download(const std::string& name)
    {
        const auto request = UpdateMgr::S().UpdateABBundle(name);
        EXPECT_TRUE(RunUntil([&] { return request->isDone; }, 120));
        return request;
    }

    /// Both servers gone, and a new start of the game.
    void RestartOffline()
    {
        m_cloud->Stop();
        m_cdn->Stop();
        Restart();
    }

    /// It opens from the cache alone.
    void ExpectOpensHeld(const std::string& picture)
    {
        LoadManager::S().LoadLevel(Picture(picture), {});
        EXPECT_TRUE(RunUntil([&] { return Picture(picture)->FileData() != nullptr; }));
        // FakeLoad in place of Process and End shows that nothing had to be downloaded.
        EXPECT_THAT(m_states, ElementsAre(State::Start, State::FakeLoad));
    }

    std::optional<WebServer> m_cloud;
    std::optional<WebServer> m_cdn;
};

TEST_F(MirrorsTest, AnUnchangedHashListIsNotSentAgainEvenAfterARestart)
{
    Serve();
    LearnVersions();
    const HashList hashes = UpdateMgr::S().GetABHashInfo();
    EXPECT_TRUE(hashes.contains("plain_mirror-game"));

    Restart();
    LearnVersions();
    EXPECT_EQ(UpdateMgr::S().GetABHashInfo(), hashes);

    Publish("newcomer", {{"a.json", "[]"}});
    LearnVersions();
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("newcomer"));
    // The first fetch brings the list and its tag. The tag outlives the restart, so the second is
    // answered 304 with no list, and the new bundle changes the list for the third. One record is
    // written for the three.
    EXPECT_THAT(Statuses(m_cloud, "versions.txt"), ElementsAre(200, 304, 200));
    EXPECT_THAT(Records(2022), ElementsAre(R"({"colorData":"version:1"})"));
}

TEST_F(MirrorsTest, TheHashListLivesInAFileOfItsOwnAndOneOfAbsurdSizeIsRefused)
{
    const std::string kept = "kept-game," + std::string(32, '1');
    Preferences::SetString("ABHashInfo", kept);
    // The first look-up moves a list from the preferences into its file, which is why the key is
    // gone right after it.
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("kept-game"));
    EXPECT_FALSE(Preferences::HasKey("ABHashInfo"));
    Restart();
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("kept-game"));

    const std::string good = Files::Read(MirrorFile("versions.txt")).value();
    std::string huge;
    // Good lines are repeated until the limit is passed, so size alone is the reason for refusing
    // the list.
    while (huge.size() <= StoredHashList::kLargestList)
        huge += good;
    Files::Write(MirrorFile("versions.txt"), huge);
    Serve();
    LearnVersions();
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("kept-game"));
    EXPECT_EQ(Files::Read(StoredHashList::Path()), kept);
    EXPECT_TRUE(
        Logged(fmt::format("more than the {} bytes allowed; the last one is kept", StoredHashList::kLargestList)));

    Files::Write(MirrorFile("versions.txt"), good);
    LearnVersions();
    EXPECT_FALSE(UpdateMgr::S().GetHashInfoOfAssetBundle("kept-game"));
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game"));
    EXPECT_EQ(Files::Read(StoredHashList::Path()), good);
    EXPECT_FALSE(Preferences::HasKey("ABHashInfo"));
}

TEST_F(MirrorsTest, AnOldInstallationsListOfAbsurdSizeIsDroppedAndFetchedWhole)
{
    Serve();
    LearnVersions();
    const std::string good = Files::Read(MirrorFile("versions.txt")).value();

    // Kept by an earlier version of the game, which took lists of any size, under the tag the mirror still gives.
    std::string huge = "kept-game," + std::string(32, '1') + "\n";
    while (huge.size() <= StoredHashList::kLargestList)
        huge += good;
    // Without the file, the preferences are the source again, and their list is too large to take.
    // The tag from the first fetch still fits the mirror's list. Sent along, it would bring a 304
    // and leave the game with no list at all, so the second answer has to be a full 200.
    Files::Remove(StoredHashList::Path());
    Preferences::SetString("ABHashInfo", huge);
    Preferences::Save();
    Restart();

    LearnVersions();
    EXPECT_FALSE(UpdateMgr::S().GetHashInfoOfAssetBundle("kept-game"));
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game"));
    EXPECT_TRUE(Files::Read(StoredHashList::Path()) == good) << "the kept list is not the mirror's";
    EXPECT_FALSE(Preferences::HasKey("ABHashInfo"));
    EXPECT_THAT(Statuses(m_cloud, "versions.txt"), ElementsAre(200, 200));
}

TEST_F(MirrorsTest, WhatIsNoHashListIsRefusedAndTheLastGoodOneKept)
{
    Serve();
    LearnVersions();
    const std::string good = Files::Read(MirrorFile("versions.txt")).value();
    Download("plain_mirror-game");

    // Each piece of junk contains a comma, so a comma alone must not pass for a list. The length
    // 12 is given because the text has zero bytes in it. The third has the right form but a hash
    // of 31 characters where 32 are needed.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0,\0", 12);
    for (const std::string& junk : {std::string("<html><body>Please log in, to go on</body></html>"), binary,
             "plain_mirror-game," + std::string(31, 'a') + "\nb,c\n"}) {
        Files::Write(MirrorFile("versions.txt"), junk);
        LearnVersions();
        EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game")) << junk;
        EXPECT_EQ(Files::Read(StoredHashList::Path()), good) << junk;
    }

    RestartOffline();
    ExpectOpensHeld("plain_mirror");
}

TEST_F(MirrorsTest, ABundleThatTheListDoesNotNameIsFetchedOnlyWhenNoneIsHeld)
{
    Serve();
    Files::Write(MirrorFile("unlisted-icon"), Testing::ZipOf({{"unlisted-icon.png", Png()}}));
    EXPECT_TRUE(Download("unlisted-icon")->assetBundle);
    Restart();
    EXPECT_TRUE(BundleResMgr::S().IsBundleCached("unlisted-icon"));
    // Without a listed version there is nothing to compare the held bundle with, so it is taken as
    // it is and the server sees one request in all.
    EXPECT_TRUE(Download("unlisted-icon")->assetBundle);
    EXPECT_THAT(Statuses(m_cloud, "unlisted-icon"), ElementsAre(200));
}

TEST_F(MirrorsTest, APictureHeldOpensOfflineThoughTheListKeptNamesNothing)
{
    Serve();
    LearnVersions();
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);

    // An earlier version of the game kept whatever came with a 200, such as a portal's page.
    Files::Write(StoredHashList::Path(), "<html>Please log in</html>");
    RestartOffline();
    EXPECT_TRUE(UpdateMgr::S().GetABHashInfo().empty());
    ExpectOpensHeld("plain_mirror");
}

TEST_F(MirrorsTest, ATagTooLongToSendIsNotKeptAndOneThatIsRefusedIsLeftOut)
{
    // Headers of more than 512 bytes are refused, as some servers refuse those of more than 8 KB.
    Serve({.config = "large_client_header_buffers 4 512;"});
    LearnVersions();
    const std::string eTag = UpdateMgr::GetHttpRequestETag("versions.txt");
    ASSERT_FALSE(eTag.empty());

    // With its two quotes the tag is two characters over the limit. It is not kept, and the good
    // one stored before it is gone as well.
    UpdateMgr::SetHttpRequestETag("versions.txt", '"' + std::string(UpdateMgr::kLargestETag, 'e') + '"');
    EXPECT_EQ(UpdateMgr::GetHttpRequestETag("versions.txt"), "");
    // As an earlier version of the game kept it.
    Preferences::SetString("HttpRequestEtagversions.txt", std::string(20'000, 'e'));
    LearnVersions();
    EXPECT_EQ(UpdateMgr::GetHttpRequestETag("versions.txt"), eTag);

    // This tag is just within the limit, so it is sent, but the server's 512 bytes for headers
    // cannot hold it.
    Preferences::SetString("HttpRequestEtagversions.txt", std::string(UpdateMgr::kLargestETag, 'e'));
    LearnVersions();
    LearnVersions();
    EXPECT_EQ(m_versionAnnouncements, 4);
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game"));
    // The first fetch and the one with the 20,000 characters left out give 200 each. The tag of
    // the largest size gives 400 and, asked again without it, 200, which stores a good tag for the
    // 304. That makes five requests for four announcements, as the refused one is repeated within
    // its round.
    EXPECT_THAT(Statuses(m_cloud, "versions.txt"), ElementsAre(200, 200, 400, 200, 304));
    EXPECT_THAT(Records(2022), ElementsAre(R"({"colorData":"version:1"})"));
}

TEST_F(MirrorsTest, ABundleIsKeptOnlyOnceItProvesUsableAndOneThatDoesNotIsFetchedAgainOnRetryOrNextRound)
{
    Serve();
    LearnVersions();
    const std::string good = Files::Read(MirrorFile("plain_mirror-game")).value();
    // Returns the error of the load, or an empty string once the picture has its level data,
    // whichever comes first.
    const auto open = [&] {
        m_loadError.clear();
        LoadManager::S().LoadLevel(Picture("plain_mirror"), {});
        EXPECT_TRUE(RunUntil([&] { return !m_loadError.empty() || Picture("plain_mirror")->FileData(); }, 120));
        return m_loadError;
    };

    // A whole ZIP file of other contents, under the version that the list gives.
    Files::Write(MirrorFile("plain_mirror-game"), Testing::ZipOf({{"readme.txt", "nothing here"}}));
    EXPECT_THAT(open(), HasSubstr("not the listed"));
    EXPECT_TRUE(Logged("Bundle plain_mirror-game is refused: its bytes are version"));
    EXPECT_FALSE(BundleResMgr::S().IsBundleCached("plain_mirror-game"));
    Files::Write(MirrorFile("plain_mirror-game"), good);
    // The good bundle is back on the mirror, but the remembered failure answers until
    // ForgetFailure is called.
    EXPECT_THAT(open(), HasSubstr("not the listed")) << "asked for again before the player retries";
    UpdateMgr::S().ForgetFailure("plain_mirror-game");
    EXPECT_EQ(open(), "");

    // Listed as they are, with nothing of the picture's, a level file that does not read, or art that does not.
    const std::vector<Testing::ZipEntry> unreadable[] = {
        {{"readme.txt", "nothing here"}, {"readme.md", ""}},
        {{"plain_mirror_bytes.bytes", "not a level"}, {"plain_mirror-line.png", Png()},
            {"plain_mirror-org.png", Png()}},
        {{"plain_mirror_bytes.bytes", EntryOf(good, "plain_mirror_bytes.bytes")},
            {"plain_mirror-line.png", "not an image"}, {"plain_mirror-org.png", Png()}},
        // Its header reads, so that only decoding it shows it cut short.
        {{"plain_mirror_bytes.bytes", EntryOf(good, "plain_mirror_bytes.bytes")},
            {"plain_mirror-line.png", Png().substr(0, 40)}, {"plain_mirror-org.png", Png()}},
    };
    for (const auto& entries : unreadable) {
        // Names the case by the size of its second entry, so each list above needs at least two
        // entries, if only an empty one.
        SCOPED_TRACE(entries[1].bytes.size());
        // The picture must forget its data, or open would return at once, and the bundle must
        // leave memory and cache, or no request would be made.
        Picture("plain_mirror")->SetFileData(nullptr);
        BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");
        // Held, the good version would serve instead.
        BundleCache::Remove("plain_mirror-game");
        Publish("plain_mirror-game", entries);
        LearnVersions();
        EXPECT_NE(open(), "");
        EXPECT_FALSE(BundleResMgr::S().IsBundleCached("plain_mirror-game"));
        Publish("plain_mirror-game", good);
        LearnVersions();
        EXPECT_EQ(open(), "");
        EXPECT_TRUE(BundleResMgr::S().IsBundleCached("plain_mirror-game"));
    }
    EXPECT_TRUE(Logged("holds no level file \"plain_mirror_bytes\""));
    // Two requests come from the first part, the wrong bundle and the good one, and two from each
    // of the four cases. Neither the opening that met a remembered failure nor a bundle with
    // unreadable contents adds another.
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-game"), ElementsAre(200, 200, 200, 200, 200, 200, 200, 200, 200, 200));
}

TEST_F(MirrorsTest, AHeldPictureServesUntilItsNewVersionIsInAndOneThatIsOfNoUseCostsNothing)
{
    Serve();
    LearnVersions();
    const std::string good = Files::Read(MirrorFile("plain_mirror-game")).value();
    const std::vector<Testing::ZipEntry> newer = {
        {"plain_mirror_bytes.bytes", EntryOf(good, "plain_mirror_bytes.bytes")}, {"plain_mirror-line.png", Png()},
        {"plain_mirror-org.png", Png()}};
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);
    BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");

    // Listed as it is, a version that holds nothing of the picture's.
    Publish("plain_mirror-game", {{"readme.txt", "nothing here"}});
    LearnVersions();
    // The newest listed version has no level file, so finding one here proves that the held
    // version was handed out.
    EXPECT_EQ(Download("plain_mirror-game")->assetBundle->Load<TextAsset>("plain_mirror_bytes")->Bytes(),
        EntryOf(good, "plain_mirror_bytes.bytes"));
    BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");

    // Started once online without opening it, and then offline.
    Publish("plain_mirror-game", newer);
    LearnVersions();
    // The list now names a version that was not downloaded, and the servers are gone. The older
    // bundle in the cache has to open although its version is not the listed one.
    RestartOffline();
    LoadManager::S().LoadLevel(Picture("plain_mirror"), {});
    EXPECT_TRUE(RunUntil([&] { return Picture("plain_mirror")->FileData() || !m_loadError.empty(); }, 60));
    EXPECT_EQ(m_loadError, "");
    EXPECT_TRUE(Picture("plain_mirror")->levelOrgTexture);
    EXPECT_TRUE(Logged("Bundle plain_mirror-game is served as it is held"));
}

TEST_F(MirrorsTest, OutOfReachTheHeldVersionServesAtTheFirstFailureAndANewOneTakesItsPlaceOnceItCanBeHad)
{
    Serve();
    LearnVersions();
    const std::string good = Files::Read(MirrorFile("plain_mirror-game")).value();
    const auto publishNewer = [&](const std::string& words) {
        Publish("plain_mirror-game",
            {{"plain_mirror_bytes.bytes", EntryOf(good, "plain_mirror_bytes.bytes")}, {"plain_mirror-line.png", Png()},
                {"plain_mirror-org.png", Png()}, {"readme.txt", words}});
        LearnVersions();
    };
    // The held bundle must come after one failed attempt, not after the full number of retries.
    // The readme tells which version it is, empty for the first. It is unloaded at the end, so the
    // next download cannot be answered from memory.
    const auto expectHeldAtOnce = [&](const std::string& readme) {
        const auto request = Download("plain_mirror-game");
        ASSERT_TRUE(request->assetBundle);
        EXPECT_EQ(request->retries.failures, 1);
        EXPECT_EQ(ReadmeOf(*request->assetBundle), readme);
        BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");
    };
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);
    BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");

    // The device knows that it has no network.
    publishNewer("second");
    Device::S().SetNetworkReachability(Reachability::NotReachable);
    expectHeldAtOnce("");
    // Time passes once with the network gone and once with it back, so both changes can be
    // noticed. The second version is then fetched without a new hash list.
    RunFor(11);
    Device::S().SetNetworkReachability(Reachability::LocalNetwork);
    RunFor(11);
    EXPECT_EQ(ReadmeOf(*Download("plain_mirror-game")->assetBundle), "second");
    EXPECT_TRUE(UpdateMgr::S().IsVersionCached("plain_mirror-game"));
    BundleResMgr::S().UnloadAssetBundle("plain_mirror-game");

    // A network, but the mirrors refuse to connect.
    publishNewer("third");
    m_cloud->Stop();
    m_cdn->Stop();
    expectHeldAtOnce("second");
}

TEST_F(MirrorsTest, AFailingThumbnailIsTriedOnceARoundAndEachKindOfFailureIsLoggedOnce)
{
    // The address redirects to itself, so following it has no end. This concerns the cloud
    // server's thumbnails alone.
    Serve({.config = "location ~ -icon$ { return 302 $uri; }"});
    LearnVersions();
    for (const char* name : {"plain_mirror-icon", "gray_mirror-icon", "plain_mirror-icon"})
        EXPECT_THAT(Download(name)->errorMsg, HasSubstr("redirects")) << name;
    const auto told = std::ranges::count_if(
        m_log, [](const Engine::LogEntry& entry) { return entry.message.find("redirects") != std::string::npos; });
    EXPECT_EQ(told, 1);
    // Each attempt is the request and the three redirects that it follows.
    EXPECT_EQ(Statuses(m_cloud, "plain_mirror-icon").size(), 4);
    // A thumbnail that fails at the first mirror is not taken to the other one, unlike a picture's
    // bundle.
    EXPECT_EQ(Statuses(m_cdn, "gray_mirror-icon").size(), 0);
}

TEST_F(MirrorsTest, AThumbnailThatDoesNotReadIsDroppedAndFetchedAgainInTheNextRound)
{
    Serve();
    const std::string good = Files::Read(MirrorFile("plain_mirror-icon")).value();
    Publish("plain_mirror-icon", {{"plain_mirror-icon.png", Png().substr(0, 40)}});
    LearnVersions();
    const auto load = [this] {
        const auto request = BundleResMgr::S().LoadAssetAsync("plain_mirror-icon", "plain_mirror-icon");
        EXPECT_TRUE(RunUntil([&] { return request->isDone; }, 120));
        return request;
    };

    const auto damaged = load();
    EXPECT_FALSE(damaged->asset);
    EXPECT_THAT(damaged->errorMsg, HasSubstr("\"plain_mirror-icon\" of bundle plain_mirror-icon does not read"));
    EXPECT_FALSE(BundleResMgr::S().IsBundleCached("plain_mirror-icon"));
    Publish("plain_mirror-icon", good);
    // The good thumbnail is on the mirror by now, but a failure within the round is not asked
    // about again. The two answers of 200 are the damaged bundle and, after the next hash list,
    // the good one.
    EXPECT_FALSE(load()->asset) << "asked for again in the same round";
    LearnVersions();
    EXPECT_TRUE(load()->asset);
    EXPECT_TRUE(BundleResMgr::S().IsBundleCached("plain_mirror-icon"));
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-icon"), ElementsAre(200, 200));
}

TEST_F(MirrorsTest, AFailingMirrorIsLeftForTheOtherAndNotAskedAgain)
{
    Serve({.config = "return 500;"});
    LearnVersions();
    EXPECT_FALSE(Mirrors::UsingGCFirst());
    LearnVersions();
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);

    EXPECT_EQ(m_versionAnnouncements, 2);
    EXPECT_TRUE(Logged("/versions.txt failed with HTTP status 500; the last one is kept"));
    // The cloud server logs two failures for the list and nothing for the bundle. The other mirror
    // gives the list in both rounds, in full and then as 304, since the tag stored from it is sent
    // back.
    EXPECT_THAT(Statuses(m_cloud, "versions.txt"), ElementsAre(500, 500));
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-game"), IsEmpty());
    EXPECT_THAT(Statuses(m_cdn, "versions.txt"), ElementsAre(200, 304));
}

TEST_F(MirrorsTest, AListLostInALoopOfRedirectsSaysSoAndTheOtherMirrorServesIt)
{
    Serve({.config = "location ~ versions\\.txt$ { return 302 $uri; }"});
    LearnVersions();
    EXPECT_TRUE(UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game"));
    EXPECT_TRUE(Logged("/versions.txt failed: Number of redirects hit maximum amount; the last one is kept"));
}

TEST_F(MirrorsTest, AMissingBundleEndsInAnErrorAfterFourAttempts)
{
    Withdraw("plain_mirror-game");
    Serve();
    LoadManager::S().LoadLevel(Picture("plain_mirror"), {});
    ASSERT_TRUE(RunUntil([&] { return TimesSent(State::Error) > 0; }, 120));
    // These seconds give a fifth attempt or a late End time to show. The four attempts are two at
    // each mirror.
    RunFor(3);

    EXPECT_THAT(m_loadError, testing::StartsWith("404 "));
    EXPECT_EQ(TimesSent(State::End), 0);
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-game"), ElementsAre(404, 404));
    EXPECT_THAT(Statuses(m_cdn, "plain_mirror-game"), ElementsAre(404, 404));
}

TEST_F(MirrorsTest, ABundleThatFailedWaitsForTheNextRoundOrForANetworkThatAnswers)
{
    const std::string bundle = Files::Read(MirrorFile("plain_mirror-game")).value();
    Withdraw("plain_mirror-game");
    Serve();
    const std::string error = Download("plain_mirror-game")->errorMsg;
    EXPECT_THAT(error, testing::StartsWith("404 "));

    Files::Write(MirrorFile("plain_mirror-game"), bundle);
    const auto again = UpdateMgr::S().UpdateABBundle("plain_mirror-game");
    EXPECT_TRUE(again->isDone);
    EXPECT_EQ(again->errorMsg, error);

    // Another network brings no other answer from the same mirror, however often it changes.
    Device::S().SetNetworkReachability(Reachability::CarrierData);
    RunFor(11);
    // A 404 is an answer, so a change of network does not clear it, and the remembered failure
    // stands until the hash list is fetched again.
    EXPECT_FALSE(Download("plain_mirror-game")->assetBundle);

    // Out of reach there was no answer at all, so a network that comes is worth a try.
    Device::S().SetNetworkReachability(Reachability::NotReachable);
    RunFor(11);
    EXPECT_FALSE(Download("plain_mirror-icon")->assetBundle);
    Device::S().SetNetworkReachability(Reachability::LocalNetwork);
    RunFor(11);
    EXPECT_TRUE(Download("plain_mirror-icon")->assetBundle);
    EXPECT_FALSE(Download("plain_mirror-game")->assetBundle);

    UpdateMgr::S().UpdateABHashInfo();
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);
    // The two failures come from the first download and the 200 from the new round; nothing
    // between them reached the server. The thumbnail shows a single 200, as its first try was made
    // without a network.
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-game"), ElementsAre(404, 404, 200));
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-icon"), ElementsAre(200));
}

TEST_F(MirrorsTest, ACachedPictureOpensWithTheServersGone)
{
    Serve();
    LearnVersions();
    Download("plain_mirror-game");
    RestartOffline();
    ExpectOpensHeld("plain_mirror");
}

TEST_F(MirrorsTest, AnUntrustedMirrorIsRefused)
{
    Serve({.usesTls = true});
    const auto request = Download("plain_mirror-game");
    // The request keeps the cloud server's failure in its message although the other mirror then
    // delivers the bundle. The cloud log stays empty because the connection breaks off before a
    // request is sent.
    EXPECT_THAT(request->errorMsg, HasSubstr("certificate"));
    LearnVersions();
    EXPECT_TRUE(Logged("/versions.txt failed: SSL peer certificate"));
    EXPECT_THAT(Statuses(m_cloud, "plain_mirror-game"), IsEmpty());
    EXPECT_THAT(Statuses(m_cdn, "plain_mirror-game"), ElementsAre(200));
}

TEST_F(MirrorsTest, WhatArrivesCutOffOrCorruptIsNotCached)
{
    const std::string whole = Files::Read(MirrorFile("gray_mirror-game")).value();
    // The list still names the version of the whole file, so the half arrives with a good status
    // and must be caught by its contents.
    Files::Write(MirrorFile("gray_mirror-game"), whole.substr(0, whole.size() / 2));
    // At this rate a bundle takes long enough for the server to be stopped when some bytes have
    // arrived and others have not.
    Serve({.config = "location ~ -game$ { limit_rate 1k; }"});
    LearnVersions();

    const auto slow = UpdateMgr::S().UpdateABBundle("plain_mirror-game");
    ASSERT_TRUE(RunUntil([&] { return slow->Progress() > 0; }));
    m_cloud->Stop();
    ASSERT_TRUE(RunUntil([&] { return slow->retries.failures > 0; }));
    EXPECT_FALSE(BundleResMgr::S().IsBundleCached("plain_mirror-game"));

    EXPECT_FALSE(Download("gray_mirror-game")->assetBundle);
    EXPECT_FALSE(BundleResMgr::S().IsBundleCached("gray_mirror-game"));
}

TEST_F(MirrorsTest, NamesArePercentEncoded)
{
    // Left as they are, the question mark would begin a query and the hash sign a fragment, and
    // the server would be asked for another file.
    Publish("a b?c#-icon", {{"a b?c#-icon.png", Png()}});
    Serve();
    EXPECT_TRUE(Download("a b?c#-icon")->assetBundle);
}

TEST_F(MirrorsTest, ADownloadIsSharedUntilTheLastCallerLeaves)
{
    UpdateMgr& updater = UpdateMgr::S();
    const auto request = updater.UpdateABBundle("plain_mirror-game");
    EXPECT_EQ(updater.UpdateABBundle("plain_mirror-game"), request);
    // Two callers hold the one request, so the first stop leaves it running and the second aborts
    // it.
    updater.StopUpdateABBundle("plain_mirror-game");
    EXPECT_FALSE(request->isDone);
    updater.StopUpdateABBundle("plain_mirror-game");
    EXPECT_TRUE(request->isDone);

    // The end of the aborted attempt must not take its successor with it.
    EXPECT_TRUE(Download("plain_mirror-game")->assetBundle);
    EXPECT_THAT(request->errorMsg, HasSubstr("Request aborted"));
}

TEST_F(MirrorsTest, TheCountryChoosesOnceAndSlowReportsSwitchAtMostOnceAMinute)
{
    SetAnswer("getCountryCode", "IN");
    UpdateMgr& updater = UpdateMgr::S();
    Tick();
    const auto isCloudFirstAfter = [&](int slowReports) {
        for (int i = 0; i < slowReports; ++i)
            updater.SpeedSlow();
        return Mirrors::UsingGCFirst();
    };
    // The country puts the cloud mirror second. Two slow reports switch the order, and two more
    // within the same minute change nothing. Choosing again does not bring the country's order
    // back. After 61 seconds the count starts anew: the first report leaves the order as it is and
    // the second switches it.
    EXPECT_FALSE(isCloudFirstAfter(1));
    EXPECT_TRUE(isCloudFirstAfter(1));
    EXPECT_TRUE(isCloudFirstAfter(2));
    Mirrors::ChooseAtFirstStart();
    RunFor(61);
    EXPECT_TRUE(isCloudFirstAfter(1));
    EXPECT_FALSE(isCloudFirstAfter(1));
}

TEST_F(MirrorsTest, AHashListThatWasGivenUpOnIsFetchedWhenTheNetworkChanges)
{
    Withdraw("versions.txt");
    LearnVersions();
    const std::string hash(32, '1');
    Files::Write(MirrorFile("versions.txt"), "a," + hash);
    // The list is on the mirror again, but 21 seconds bring no second announcement. The updater
    // has stopped trying and needs the change of network to start over.
    RunFor(21);
    EXPECT_EQ(m_versionAnnouncements, 1);

    Device::S().SetNetworkReachability(Reachability::CarrierData);
    ASSERT_TRUE(RunUntil([&] { return m_versionAnnouncements == 2; }));
    EXPECT_EQ(UpdateMgr::S().GetHashInfoOfAssetBundle("a"), hash);
}

TEST_F(MirrorsTest, FailingThumbnailsAreReportedOnceEver)
{
    for (const char* name : {"a-icon", "x-icon-finish", "b-icon", "c-icon"})
        Download(name);
    Restart();
    for (const char* name : {"d-icon", "e-icon", "f-icon"})
        Download(name);
    // The report goes out with the third failing thumbnail, named without its ending. The finished
    // one, x, is not among them. Three more failures after a restart add nothing, so the mark that
    // it was sent has to outlive the game.
    EXPECT_THAT(Records(2026), ElementsAre(R"({"colorData":"a,b,c"})"));
}

} // namespace
} // namespace Palwick
