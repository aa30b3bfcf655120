#include "engine/assets/Bitmap.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Time.h"
#include "engine/net/BundleDownload.h"
#include "engine/storage/Files.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "support/ColouringTest.h"
#include "support/Samples.h"
#include "support/WebServer.h"

#include <chrono>
#include <filesystem>

namespace Palwick {
namespace {

using Testing::WebServer;

constexpr const char* kTree = "coloring/PellamorBundle/AssetBundles/";

/// The whole game on a copy of the mirror, served by a real web server, which a test may spoil before the first start.
class BadMirrorTest : public Testing::ColouringTest {
protected:
    std::string MirrorFile(const std::string& name) const { return m_root + "/" + kTree + "Android/" + name; }

    /// Lists the bundle on the mirror under the version of what it now holds.
    void Relist(const std::string& name) const
    {
        const std::string list = MirrorFile("versions.txt");
        const std::optional<std::string> bytes = Files::Read(MirrorFile(name));
        if (!bytes) return;
        Files::Write(
            list, fmt::format("{}{},{}\n", Files::Read(list).value(), name, Engine::BundleHash::Of(*bytes).Text()));
    }

    /// Called before the first start, with the server's further directives to fill in.
    virtual void Spoil(std::string& /*config*/) {}

    /// The requests for a file that the server answered with this status, or with any. It is stopped first, so that
    /// its log is whole.
    int RequestsOf(const std::string& file, std::optional<int> status = {})
    {
        m_server->Stop();
        const std::vector<WebServer::Request> requests = m_server->Requests();
        return static_cast<int>(std::ranges::count_if(requests, [&](const WebServer::Request& request) {
            return request.path.ends_with("/Android/" + file) && (!status || request.status == *status);
        }));
    }

    /// Seconds from now until the retry pop-up shows.
    float UntilRetryIsOffered()
    {
        const double start = Time::Game();
        Play("until LevelDownloadRetryPopup/ButtonRetry 60");
        return static_cast<float>(Time::Game() - start);
    }

    const std::string m_root = m_folder / "mirror";
    std::optional<WebServer> m_server;

    void SetUp() override
    {
        std::filesystem::copy(
            Testing::TestContentFolder() + "/mirror", m_root, std::filesystem::copy_options::recursive);
        std::string config;
        Spoil(config);
        m_server.emplace(WebServer::Options{.root = m_root, .config = config});
        const std::string base = m_server->Url(kTree);
        m_settings.Set("mirrors", Json::MakeObject({{"cloud", base}, {"cdn", base}}));
        ColouringTest::SetUp();
    }
};

/// What a mirror does to the configuration bundle.
struct Spoiling {
    const char* name;
    /// Changes the bundle on the mirror.
    std::function<void(const std::string& path)> spoil;
    const char* config = "";
    /// Of the bundle, in the whole stretch of play.
    int transfers = 1;
    /// A library that has its catalogue does not ask for it again.
    int hashLists = 2;
};

/// Its tables and translations, with neither list of pictures.
std::string WithoutLists(const std::string& bundle)
{
    const Engine::ZipArchive archive(bundle);
    std::vector<Testing::ZipEntry> entries;
    for (size_t i = 0; i < archive.Entries().size(); ++i)
        if (const std::string& name = archive.Entries()[i].name;
            name != "LevelData.json" && name != "ChallengeData.json")
            entries.push_back({name, archive.Read(i)});
    return Testing::ZipOf(entries);
}

void CutOff(const std::string& path)
{
    const std::string whole = Files::Read(path).value();
    Files::Write(path, whole.substr(0, whole.size() / 2));
}

// A bundle that arrives is used by every round; one that is no bundle is fetched again by the library's first round,
// after the loading screen's; a missing one gets its four tries in each; one that sends nothing is given up on after
// its first try, which the library's round joined.
const Spoiling kSpoilings[] = {
    {"Good", [](const std::string&) {}, "", 1, 1},
    {"WithoutTheLists", [](const std::string& path) { Files::Write(path, WithoutLists(Files::Read(path).value())); }},
    {"CutOff", CutOff, "", 2},
    {"WithAHugeEntry",
        [](const std::string& path) {
            Files::Write(path, Testing::ZipOf({{"LevelData.json", "[]", 4'000'000'000}}));
        },
        "", 2},
    {"Missing", [](const std::string& path) { std::filesystem::remove(path); }, "", 8},
    {"Stalling", [](const std::string&) {}, "location ~ update_configs$ { limit_rate 1; }", 1},
};

class EachSpoilingTest : public BadMirrorTest, public testing::WithParamInterface<Spoiling> {
protected:
    void Spoil(std::string& config) override
    {
        GetParam().spoil(MirrorFile("update_configs"));
        Relist("update_configs");
        config = GetParam().config;
    }
};

TEST_P(EachSpoilingTest, TheConfigurationIsFetchedOnceARoundOfRefreshes)
{
    Play("home \n wait 100");
    EXPECT_EQ(RequestsOf("update_configs"), GetParam().transfers);
    EXPECT_EQ(RequestsOf("versions.txt"), GetParam().hashLists);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, EachSpoilingTest, testing::ValuesIn(kSpoilings), [](const auto& test) { return test.param.name; });

/// A picture that is started, and whose bundle the mirror has since lost.
class LostPictureTest : public BadMirrorTest {
protected:
    void SetUp() override
    {
        BadMirrorTest::SetUp();
        Play("home \n open plain_mirror \n paint 2 \n tap GameScreen/ButtonBack \n wait 2 \n home");
        std::filesystem::remove(MirrorFile("plain_mirror-game"));
        BundleCache::Clear();
        Restart();
        Play("home");
    }
};

TEST_F(LostPictureTest, ContinuingFromTheDetailsEndsAsTheLibraryDoesInTheRetryPopUp)
{
    // Continue comes while the details' own load is still trying the mirror.
    Play("tap ButtonMyWorks \n wait 1 \n tap MyWorksScreen/LevelListItem \n wait 1 \n tap ButtonContinue");
    EXPECT_LT(UntilRetryIsOffered(), 8);
    Play("wait 1 \n tap LevelDownloadRetryPopup/ButtonClose \n wait 1 \n home");

    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    EXPECT_LT(UntilRetryIsOffered(), 8);

    // Only the retry tries the mirror again.
    Play("wait 1 \n tap LevelDownloadRetryPopup/ButtonRetry \n wait 1");
    EXPECT_LT(UntilRetryIsOffered(), 8);
    EXPECT_EQ(RequestsOf("plain_mirror-game", 404), 8);
}

/// A picture whose bundle on the mirror is a whole ZIP of other contents, under the version that the list gives.
class WrongPictureTest : public BadMirrorTest {
protected:
    void Spoil(std::string& /*config*/) override
    {
        m_good = Files::Read(MirrorFile("plain_mirror-game")).value();
        Files::Write(MirrorFile("plain_mirror-game"), Testing::ZipOf({{"readme.txt", "nothing here"}}));
    }

    std::string m_good;
};

TEST_F(WrongPictureTest, TheRetryFetchesItAgainOnceTheMirrorIsMended)
{
    Play("home");
    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    Play("until LevelDownloadRetryPopup/ButtonRetry 60");
    Files::Write(MirrorFile("plain_mirror-game"), m_good);
    Play("wait 1 \n tap LevelDownloadRetryPopup/ButtonRetry \n until GameScreen/AboveBanner/GameplayUI/ButtonBack 60");
    EXPECT_EQ(RequestsOf("plain_mirror-game", 200), 2);
}

/// What a mirror that answers for the picture's bundle then sends of it, and what the game says of that.
struct Stalling {
    const char* name;
    const char* config;
    const char* reason;
};

// A bundle that trickles would take hours, and is as stuck to its player as one of which nothing comes.
const Stalling kStallings[] = {
    {"Nothing", "location ~ plain_mirror-game$ { limit_rate 1; }", "no data for 20 s"},
    {"ATrickle", "location ~ plain_mirror-game$ { limit_rate 300; }", "less than 1 KB a second for 20 s"},
};

class StalledPictureTest : public BadMirrorTest, public testing::WithParamInterface<Stalling> {
protected:
    void Spoil(std::string& config) override { config = GetParam().config; }
};

TEST_P(StalledPictureTest, TheRetryIsOfferedOnceTooLittleHasComeForTwentySecondsAndSaysSo)
{
    Play("home");
    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    // The time-out is the machine's, which a slow build's game clock falls behind.
    const auto start = std::chrono::steady_clock::now();
    const float seconds = UntilRetryIsOffered();
    EXPECT_GT(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(), 19);
    EXPECT_LT(seconds, 30);
    EXPECT_TRUE(Logged(fmt::format("Bundle plain_mirror-game failed: {};", GetParam().reason)));
    EXPECT_EQ(RequestsOf("plain_mirror-game"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, StalledPictureTest, testing::ValuesIn(kStallings), [](const auto& test) { return test.param.name; });

TEST_F(BadMirrorTest, APictureWithArtLargerThanAnyPictureNeedsIsRefusedAndOffersARetry)
{
    const std::string path = MirrorFile("plain_mirror-game");
    const Engine::ZipArchive archive(Files::Read(path).value());
    std::vector<Testing::ZipEntry> entries;
    for (size_t i = 0; i < archive.Entries().size(); ++i) {
        const std::string& name = archive.Entries()[i].name;
        entries.push_back(
            {name, name.ends_with("-org.png") ? Engine::Bitmap({2049, 2048}).EncodePng() : archive.Read(i)});
    }
    Files::Write(path, Testing::ZipOf(entries));
    Relist("plain_mirror-game");
    Play("home");

    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    EXPECT_LT(UntilRetryIsOffered(), 8);
    EXPECT_TRUE(Logged("Bundle plain_mirror-game is refused: plain_mirror-org.png is 2049 x 2048 pixels"));
    // Trying again at once would bring the same.
    EXPECT_EQ(RequestsOf("plain_mirror-game", 200), 1);
}

/// A level file of one colour: the picture's size, then each region as its colour, box, number and no triangles, then
/// the cells, each as its key and the ids that it names.
struct UnplayableLevel {
    const char* name;
    /// Added to the art's size.
    PixelSize grownBy;
    int regionCount;
    int colorIndex;
    int cellId;
    /// Logged as the reason; empty for the file that plays.
    const char* reason;
};

std::string Ints(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string LevelFile(PixelSize size, const UnplayableLevel& level)
{
    std::string bytes = Ints({size.width, size.height, 1, 200, 40, 40, level.regionCount});
    for (int region = 0; region < level.regionCount; ++region)
        bytes += Ints({level.colorIndex, 0, 0, size.width, size.height, size.width / 2, size.height / 2, 20, 0, 0});
    return bytes + Ints({1, 0, 1, level.cellId});
}

const UnplayableLevel kUnplayableLevels[] = {
    {"Playable", {}, 1, 0, 0, ""},
    {"WithoutRegions", {}, 0, 0, 0, "none of its 0 regions has a colour"},
    {"WithANegativeRegionCount", {}, -4, 0, 0, "none of its 0 regions has a colour"},
    {"WithoutAColourToFill", {}, 2, -1, 0, "none of its 2 regions has a colour"},
    {"WithAColourPastThePalette", {}, 1, 1011, 0, "region 0 has colour 1011 of a palette of 1"},
    {"WithACellNamingNoRegion", {}, 1, 0, 3, "a cell names region 3 of 1"},
    {"OfNoSize", {-1, -1}, 1, 0, 0, "the picture is 0 x 0 pixels"},
    {"LargerThanItsArt", {8, 0}, 1, 0, 0, "and its line art"},
};

class UnplayableLevelTest : public BadMirrorTest, public testing::WithParamInterface<UnplayableLevel> {
protected:
    void Spoil(std::string& /*config*/) override
    {
        const std::string path = MirrorFile("plain_mirror-game");
        const Engine::ZipArchive archive(Files::Read(path).value());
        std::vector<Testing::ZipEntry> entries;
        for (size_t i = 0; i < archive.Entries().size(); ++i)
            entries.push_back({archive.Entries()[i].name, archive.Read(i)});
        const auto entry = [&](const char* suffix) {
            return std::ranges::find_if(entries, [&](const auto& each) { return each.name.ends_with(suffix); });
        };
        const PixelSize art = Engine::Bitmap::Measure(entry("-line.png")->bytes).value();
        const PixelSize grownBy = GetParam().grownBy;
        // Of no size is 0 x 0 whatever the art.
        const PixelSize size =
            grownBy.width < 0 ? PixelSize{} : PixelSize{art.width + grownBy.width, art.height + grownBy.height};
        entry("_bytes.bytes")->bytes = LevelFile(size, GetParam());
        Files::Write(path, Testing::ZipOf(entries));
        Relist("plain_mirror-game");
    }
};

TEST_P(UnplayableLevelTest, IsRefusedWithItsReasonAndOffersARetryWithoutPaying)
{
    Play("home");
    const int coins = DataManager::S().CoinNum();
    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    if (*GetParam().reason == 0) {
        Play("until GameScreen/AboveBanner/GameplayUI/ButtonBack 60");
        EXPECT_FALSE(PictureNamed("plain_mirror").completed);
        return;
    }
    EXPECT_LT(UntilRetryIsOffered(), 8);
    EXPECT_TRUE(Logged(GetParam().reason));
    EXPECT_FALSE(PictureNamed("plain_mirror").completed);
    EXPECT_EQ(DataManager::S().CoinNum(), coins);
    // Trying again at once would bring the same.
    EXPECT_EQ(RequestsOf("plain_mirror-game", 200), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnplayableLevelTest, testing::ValuesIn(kUnplayableLevels),
    [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Palwick
