/*
 * Asks LoadManager for pictures and lets frames pass until it is done with them. Ask notes each
 * answer in m_results as text, while the states announced on the way are gathered in m_states, so
 * a test can compare who was answered with what was announced. Some pictures ship with the game
 * and others come from the mirror folder; several tests damage one of these sources first and then
 * ask.
 */
#include "content/ContentTest.h"
#include "content/art/ResMgr.h"
#include "content/loading/LevelFileLoader.h"
#include "content/loading/LoadManager.h"
#include "content/updates/UpdateMgr.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoadingTest : public Testing::ContentTest {
protected:
    int Ask(const std::string& name, const std::string& asker = {})
    {
        // The asker is copied because the callback may run long after Ask has returned. Its text
        // tells merged requests for one picture apart.
        const auto note = [this, asker](const LevelInfoPtr& level, bool isSuccess) {
            m_results.push_back(asker + level->UniqueName() + (isSuccess ? "" : " failed"));
        };
        // The number returned is what Cancel takes to drop this one request, and it is 0 when the
        // picture is loaded already.
        return LoadManager::S().LoadLevel(Picture(name), {this, note});
    }

    void Finish(const std::string& name)
    {
        ASSERT_TRUE(RunUntil([&] { return !LoadManager::S().IsLoading(name); }));
    }

    void Load(const std::string& name)
    {
        Ask(name);
        Finish(name);
    }

    // Level data and line drawing have to come and go together, so a half-loaded picture fails
    // here whatever answer the test expects.
    static bool IsLoaded(const std::string& name)
    {
        const LevelInfoPtr level = Picture(name);
        EXPECT_EQ(bool(level->FileData()), bool(level->levelLineSprite)) << name;
        return level->FileData() != nullptr;
    }

    std::vector<std::string> m_results;
};

TEST_F(LoadingTest, AShippedPictureNeedsNoMirrorAndItsRequestsAreMerged)
{
    std::filesystem::remove_all(MirrorRoot());
    Ask("plain", "first ");
    // Cancelling by number takes away the second asker alone; the load goes on for the other two.
    LoadManager::S().Cancel("plain", Ask("plain", "second "));
    Ask("plain", "third ");
    Finish("plain");

    EXPECT_THAT(m_results, ElementsAre("first plain", "third plain"));
    EXPECT_THAT(m_states, ElementsAre(State::Start, State::FakeLoad));
    EXPECT_EQ(std::ssize(Picture("plain")->FileData()->regions), Picture("plain")->configData.AllRegionCount());
    // Decoded as it loads, and not in the colouring screen's first frame.
    EXPECT_TRUE(Picture("plain")->levelOrgTexture && Picture("plain")->levelOrgTexture->IsDecoded());
    EXPECT_TRUE(Picture("plain")->levelLineSprite->IsDecoded());
    EXPECT_EQ(Ask("plain"), 0);
}

TEST_F(LoadingTest, ADownloadReportsItsProgressAndEndsOnce)
{
    UpdateMgr::S().UpdateABBundle("pool_1-icon");
    Ask("plain_mirror");
    EXPECT_FALSE(UpdateMgr::S().GetAssetBundleIsLoading("pool_1-icon"));
    Finish("plain_mirror");

    EXPECT_THAT(m_results, ElementsAre("plain_mirror"));
    // The last state is kept out of the merging. Start, Process, Process, End becomes Start,
    // Process, End, but a doubled End at the close would stay and fail the check.
    m_states.erase(std::unique(m_states.begin(), m_states.end() - 1), m_states.end() - 1);
    EXPECT_THAT(m_states, ElementsAre(State::Start, State::Process, State::End));
    EXPECT_THAT(Records(2000), ElementsAre(HasSubstr("plain_mirror:")));
    EXPECT_TRUE(RunUntil([] { return bool(Picture("plain_mirror")->levelFinishIcon); }));
}

TEST_F(LoadingTest, ALevelFileThatDoesNotParseIsAnErrorAndNoEnd)
{
    Publish("pool_1-game", {{"pool_1_bytes.bytes", "short"}, {"pool_1-line.png", Png()}, {"pool_1-org.png", Png()}});
    Load("pool_1");
    EXPECT_THAT(m_results, ElementsAre("pool_1 failed"));
    EXPECT_EQ(TimesSent(State::Error), 1);
    EXPECT_EQ(TimesSent(State::End), 0);
    EXPECT_THAT(Records(2000), IsEmpty());
    EXPECT_FALSE(Picture("pool_1")->FileData());
    EXPECT_TRUE(Logged("Error loading level file with UniqueName pool_1"));
}

TEST_F(LoadingTest, ABrokenInstallationIsReportedAndStaysPending)
{
    std::filesystem::remove(ShippedFile("plain-game"));
    Ask("plain");
    RunFor(1);
    EXPECT_THAT(m_states, ElementsAre(State::Start, State::Error));
    EXPECT_EQ(m_loadError, "ResLocal Not Exists");
    // The error does not end the load, which still counts as loading a second later.
    EXPECT_TRUE(LoadManager::S().IsLoading("plain"));
}

TEST_F(LoadingTest, AShippedPictureWithoutItsArtIsAnErrorToo)
{
    // Only the level file goes back into the bundle, so it is the missing images that cause the
    // error. It is announced before Ask returns.
    const std::string levelFile = Bundle::Open(ShippedFile("plain-game"))->Load<TextAsset>("plain_bytes")->Bytes();
    Files::Write(ShippedFile("plain-game"), Testing::ZipOf({{"plain_bytes.bytes", levelFile}}));
    Ask("plain");
    EXPECT_THAT(m_states, ElementsAre(State::Start, State::Error));
}

TEST_F(LoadingTest, AFifthLoadStartsWhenOneOfFourIsCancelled)
{
    for (const char* name : {"plain", "plain_house", "program", "gray", "mosaic"})
        Ask(name);
    EXPECT_EQ(TimesSent(State::Start), 4);
    // Four loads run at once and the fifth waits. Cancelling gray has to start mosaic within the
    // call, without a frame between.
    LoadManager::S().Cancel("gray", LoadManager::kEveryLoad);
    EXPECT_EQ(TimesSent(State::Start), 5);

    ASSERT_TRUE(RunUntil([&] { return m_results.size() == 4; }));
    EXPECT_FALSE(IsLoaded("gray"));
}

TEST_F(LoadingTest, APictureMayBeAskedForAgainInTheFrameThatCancelledIt)
{
    Ask("plain_mirror");
    // The download and the load are given up and asked for anew in one frame. Were the end of the
    // old request taken for that of the new one, an Error or a failed answer would show.
    UpdateMgr::S().CancelBundleUpdate("plain_mirror-game");
    LoadManager::S().Cancel("plain_mirror", LoadManager::kEveryLoad);
    Load("plain_mirror");
    EXPECT_THAT(m_results, ElementsAre("plain_mirror"));
    EXPECT_EQ(TimesSent(State::Error), 0);
}

TEST_F(LoadingTest, ANewRequestStartsAFailedLoadAgain)
{
    const std::string bundle = Files::Read(MirrorFile("plain_mirror-game")).value();
    Withdraw("plain_mirror-game");
    Ask("plain_mirror", "details ");
    ASSERT_TRUE(RunUntil([&] { return TimesSent(State::Error) > 0; }));

    // As the retry pop-up does; the updater would otherwise answer with the failure it remembers.
    Files::Write(MirrorFile("plain_mirror-game"), bundle);
    UpdateMgr::S().ForgetFailure("plain_mirror-game");
    Ask("plain_mirror", "colouring ");
    Finish("plain_mirror");
    // The first asker got no answer when the load failed. It is kept, and answered along with the
    // second once the load succeeds.
    EXPECT_THAT(m_results, ElementsAre("details plain_mirror", "colouring plain_mirror"));
}

TEST_F(LoadingTest, OnlyTheNewestPicturesStayLoaded)
{
    // Asking for plain_mirror again makes it newer than gray although it is loaded already, so
    // with room for two, plain pushes out gray.
    for (const char* name : {"plain_mirror", "gray", "plain_mirror", "plain"})
        Load(name);
    EXPECT_FALSE(IsLoaded("gray"));
    EXPECT_TRUE(IsLoaded("plain_mirror"));

    App().lowMemory();
    EXPECT_TRUE(Logged("Low memory, setting maxLoadedLevels to 1 (Num loaded levels == 2)"));
    EXPECT_FALSE(IsLoaded("plain_mirror"));
    EXPECT_TRUE(IsLoaded("plain"));

    LoadManager::S().UnloadAllLoadedLevels();
    EXPECT_FALSE(IsLoaded("plain"));
}

TEST_F(LoadingTest, ASmallDeviceLoadsTheFinishedThumbnailInsteadOfTheImage)
{
    Device::S().memoryMegabytes = 1024;
    for (const char* name : {"plain", "plain_mirror"}) {
        Load(name);
        EXPECT_TRUE(IsLoaded(name));
        EXPECT_TRUE(Picture(name)->levelFinishIcon && Picture(name)->levelFinishIcon->IsDecoded());
        EXPECT_FALSE(Picture(name)->levelOrgTexture);
    }
}

TEST_F(LoadingTest, APictureThatHasLostItsArtIsLoadedAgain)
{
    const LevelInfoPtr level = Picture("plain_mirror");
    Load("plain_mirror");
    EXPECT_EQ(Ask("plain_mirror"), 0);

    // As when the player gives up on a download that has just ended.
    UpdateMgr::S().CancelBundleUpdate("plain_mirror-game");
    // Asking must start a load here instead of answering 0 as above, or the picture would stay
    // without its art.
    Load("plain_mirror");
    EXPECT_TRUE(level->FileData() && level->levelLineSprite && level->levelOrgTexture);

    // As when a tap on a cell frees the thumbnail that a small device colours with.
    LoadManager::S().UnloadAllLoadedLevels();
    Device::S().memoryMegabytes = 1024;
    Load("plain_mirror");
    ResMgr::S().UnloadAllUnCachedIconRes();
    Load("plain_mirror");
    EXPECT_TRUE(level->FileData() && level->levelFinishIcon);
}

TEST_F(LoadingTest, TheCallbackFormIsSilentAndAnswersOnce)
{
    // The bundle arrives but holds neither level file nor line drawing, so this is the load that
    // fails.
    Publish("pool_1-game", {{"pool_1-org.png", Png()}});
    std::vector<bool> answers;
    for (const char* name : {"plain", "plain_mirror", "pool_1"}) {
        const size_t before = answers.size();
        LevelFileLoader::Load(Picture(name), {this, [&](bool isSuccess) { answers.push_back(isSuccess); }});
        ASSERT_TRUE(RunUntil([&] { return answers.size() > before; }));
    }
    // A request that answered twice would have a second to do so before the answers are counted.
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_TRUE(IsLoaded("plain_mirror"));
    EXPECT_THAT(m_states, IsEmpty());
}

} // namespace
} // namespace Palwick
