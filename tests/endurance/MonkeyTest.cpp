#include "drive/Monkey.h"

#include "drive/WayHome.h"
#include "endurance/Endurance.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/Renderer.h"
#include "player/DataManager.h"
#include "support/GameTest.h"

using namespace Palwick;

namespace {

constexpr int kMovesPerRound = 250;
/// Simulated time draws no frames unless it is asked for one.
constexpr int kMovesPerFrame = 50;

class MonkeyTest : public Testing::GameTest, public testing::WithParamInterface<bool> {
protected:
    MonkeyTest()
    {
        m_options.seed = Testing::Seed();
        m_options.size = {360, 640};
        for (const char* kind : {"ads.video", "ads.interstitial", "ads.banner"})
            SetSetting(kind, GetParam());
    }
};

TEST_P(MonkeyTest, NothingBreaksAndTheLibraryCanAlwaysBeReached)
{
    Play("home");
    int openedInFirstRound = 0;
    for (int round = 0; round < Testing::Rounds(2); ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", Testing::Seed(), round));
        for (int moves = 0; moves < kMovesPerRound; moves += kMovesPerFrame) {
            Drive::PlayAtRandom(Driver(), kMovesPerFrame);
            Renderer::S().Screenshot();
        }
        ASSERT_NO_THROW(Drive::FindWayHome(Driver()));
        Play("tap ButtonLibrary \n until LibraryScreen");
        m_log.clear();
        m_calls.clear();
        if (round == 0) openedInFirstRound = Drive::PlayAtRandom(Driver(), 0).picturesOpened;
    }
    // A monkey that never gets into a picture tests little but the library.
    const Drive::Reached& reached = Drive::PlayAtRandom(Driver(), 0);
    fmt::print("seed {}, ads {}: {}\n", Testing::Seed(), GetParam() ? "on" : "off", reached.Summary());
    EXPECT_GT(reached.picturesOpened, 0);
    // One that is caught going to and from the quit question stops opening pictures after the first one it meets.
    EXPECT_GT(reached.picturesOpened, openedInFirstRound);
    EXPECT_GT(reached.picturesFinished, 0);
    EXPECT_THAT(reached.stuck, testing::IsEmpty());
    EXPECT_EQ(reached.picturesFinished, DataManager::totalWinCount.Get());
}

INSTANTIATE_TEST_SUITE_P(Ads, MonkeyTest, testing::Bool(), [](const auto& ads) { return ads.param ? "On" : "Off"; });

} // namespace
