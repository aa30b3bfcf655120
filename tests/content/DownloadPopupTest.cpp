/*
 * Sends LevelDownloadingEvent messages to an open download pop-up, lets game time pass and reads
 * back its slider, text, buttons and the records that are written. SetUp opens the pop-up for
 * pool_1 before a test starts, so a message that names another picture can play a stranger. The
 * checks fall shortly before and after a delay runs out, which ties the tests to the pop-up's
 * timing.
 */
#include "content/ContentTest.h"
#include "content/updates/UpdateMgr.h"
#include "engine/text/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventSystem.h"
#include "support/Gestures.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DownloadPopupTest : public Testing::ContentTest {
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        m_popup = UIManager::S().ShowPopup(eUIPopupClassName::LevelResDownload, {Picture("pool_1")});
    }

    static void Send(const Args& message) { EventSystem::S().Send(eGameMessage::LevelDownloadingEvent, message); }
    static Node* Shown(std::string_view name) { return Scene::S().FindNode(name); }
    static std::string Info() { return Shown("TextInfo")->Get<Text>().GetText(); }
    float Bar() const { return m_popup->GetNode().FindInTree<Slider>()->Value(); }

    Ref<Popup> m_popup;
};

TEST_F(DownloadPopupTest, TheBarClimbsByItselfUntilTheDownloadOvertakesIt)
{
    Send({State::Process, 0.7f});
    RunFor(1);
    EXPECT_THAT(Bar(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    Send({State::Process, 0.9f});
    // A message about another picture must leave the bar alone: it has to stand at the reported
    // 0.9 and not at 1.
    Send({State::End, "another"});
    RunFor(1);
    EXPECT_EQ(Bar(), 0.9f);

    Send({State::End, "pool_1"});
    RunFor(20);
    EXPECT_EQ(Bar(), 1);
    EXPECT_FALSE(Shown("ButtonBack"));
}

TEST_F(DownloadPopupTest, AStalledDownloadIsReportedOnceAndMayBeLeft)
{
    Withdraw("pool_1-game");
    Send({State::Process, 0.85f});
    RunFor(9);
    EXPECT_FALSE(Shown("ButtonBack"));
    RunFor(12);
    EXPECT_EQ(Info(), Term("SlowSpeed"));
    EXPECT_THAT(Records(2002), ElementsAre(R"({"LevelMessage":"pool_1:5"})"));

    const auto download = UpdateMgr::S().UpdateABBundle("pool_1-game");
    // No frame passes between the tap and the check, so it is the tap itself that ends the
    // request.
    Testing::Tap(*Shown("ButtonBack"));
    EXPECT_TRUE(download->isDone);
    Send({State::Error, "pool_1", "0 Request aborted"});
    RunFor(1);
    EXPECT_FALSE(m_popup);
    EXPECT_THAT(Records(2001), IsEmpty());
}

TEST_F(DownloadPopupTest, ADownloadThatMovesButDoesNotEndIsSlowAfterFifteenSeconds)
{
    for (int second = 0; second < 16; ++second) {
        // Progress goes from 0.81 to 0.96, so it changes each second yet stays short of 1.
        Send({State::Process, 0.81f + 0.01f * static_cast<float>(second)});
        RunFor(1);
    }
    EXPECT_THAT(Records(2002), ElementsAre(R"({"LevelMessage":"pool_1:15"})"));
}

TEST_F(DownloadPopupTest, AFakeLoadClosesByItself)
{
    Send({State::FakeLoad});
    RunFor(1.2f);
    EXPECT_EQ(Bar(), 1);
    EXPECT_TRUE(m_popup->IsOpen());
    RunFor(0.6f);
    EXPECT_FALSE(m_popup);
}

TEST_F(DownloadPopupTest, AnErrorIsShownForTwoSecondsAndThenAnotherTryIsOffered)
{
    AddController();
    Device::S().SetNetworkReachability(Reachability::NotReachable);
    Send({State::FakeLoad});
    Send({State::Error, "pool_1", "0 offline"});
    RunFor(1.8f);
    // A second error 1.8 seconds in must not start the two seconds afresh: the pop-up is gone at
    // 2.5, and the record holds the first error alone.
    Send({State::Error, "pool_1", "again"});
    EXPECT_EQ(Info(), Term("NoNetwork"));
    RunFor(0.7f);
    EXPECT_FALSE(m_popup);
    EXPECT_THAT(Records(2001), ElementsAre(R"({"LevelMessage":"pool_1:0 offline"})"));

    RunFor(1.5f);
    ASSERT_TRUE(Shown("ButtonRetry"));
    Testing::Tap(*Shown("ButtonRetry"));
    EXPECT_TRUE(RunUntil([] { return Picture("pool_1")->FileData() != nullptr; }));
}

} // namespace
} // namespace Palwick
