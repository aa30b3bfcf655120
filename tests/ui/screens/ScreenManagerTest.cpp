/*
 * Tests the screen manager in two settings. ScreenManagerTest puts three bare screens on a canvas
 * and reads their positions midway through a swipe, the current screen and the log. WholeGameTest
 * plays the real game, where the quit question that the back key asks on the home screen meets
 * what a chosen picture opens a moment later: a dialog over the question, or the game screen in
 * place of home.
 */
#include "ui/screens/ScreenManager.h"

#include "content/catalogue/LevelManager.h"
#include "drive/WayHome.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Views.h"
#include "play/controller/GameManager.h"
#include "support/ColouringTest.h"
#include "support/EngineTest.h"
#include "ui/popups/UIManager.h"
#include "ui/screens/Screen.h"

using namespace Palwick;

namespace {

class SampleScreen : public Screen {
public:
    explicit SampleScreen(std::string id) : Screen(std::move(id), {.animationType = TransitionInfo::Type::Swipe}) {}
};

class ScreenManagerTest : public Testing::EngineTest {
protected:
    void OnLaunched() override
    {
        const std::vector screens = {Make<SampleScreen>("main"), Make<SampleScreen>("a"), Make<SampleScreen>("b")};
        Make<Canvas>().Holding(Make<ScreenManager>(screens).Fill().Bind(m_screens)).BuildRoot();
        // Starts with main, from which the tests then move on.
        m_screens->StartShowScreen();
        Tick();
    }

    float XOf(const char* id) const { return m_screens->GetScreenById(id)->RectT().AnchoredPosition().x; }
    // Goes by whether the screen takes touches, not by its position or opacity.
    bool IsShown(const char* id) const { return m_screens->GetScreenById(id)->CG().BlocksTouches(); }

    Ref<ScreenManager> m_screens;
};

TEST_F(ScreenManagerTest, ForwardsComesFromTheRightAndBackFromTheLeft)
{
    m_screens->Show("a");
    // Two ticks put the swipe midway, where the sign of x tells which side each screen is on.
    Tick(2);
    EXPECT_GT(XOf("a"), 0);
    EXPECT_LT(XOf("main"), 0);
    RunFor(1);
    EXPECT_FALSE(IsShown("main"));

    m_screens->Back();
    Tick(2);
    // The same signs as on the way out, since the swipe now runs backwards: main returns from the
    // left while a leaves to the right.
    EXPECT_GT(XOf("a"), 0);
    EXPECT_LT(XOf("main"), 0);
    RunFor(1);
    EXPECT_TRUE(IsShown("main") && !IsShown("a") && !IsShown("b"));
    EXPECT_EQ(XOf("main"), 0);
}

TEST_F(ScreenManagerTest, TheBackStackIsFollowedAndWhatIsUnknownChangesNothing)
{
    m_screens->Show("a");
    m_screens->Show("b");
    m_screens->Show("b");
    m_screens->Show("nowhere");
    EXPECT_TRUE(Logged("Could not find screen with the given screenId: nowhere"));
    m_screens->BackTo("a");
    EXPECT_EQ(m_screens->CurrentScreenId(), "a");

    m_screens->Show("b");
    // An unknown target takes the player to the main screen with the back stack emptied, so the
    // Back that follows has nowhere to go and is logged.
    m_screens->BackTo("nowhere");
    EXPECT_TRUE(m_screens->IsInMainScreen());
    m_screens->Back();
    EXPECT_TRUE(Logged("There is no screen on the back stack"));
}

using WholeGameTest = Testing::ColouringTest;

// A finished picture's cell opens its details a moment after the tap, so a back key in between asks the quit
// question first.
TEST_F(WholeGameTest, TheQuitQuestionMakesWayForADialogThatOpensOverIt)
{
    Play("home \n open plain \n paint all");
    Drive::FindWayHome(Driver());
    // Also after a frame so long that the question is up by the end of the cell's delay.
    for (const char* lag : {"wait 0", "wait 0.34"}) {
        SCOPED_TRACE(lag);
        Play(std::string("wait 1 \n back \n ") + lag);
        // Stands in for the tap on the cell, and comes while the question is on its way or already
        // up, depending on the lag.
        GameManager::S().LevelSelected(LevelManager::S().GetLevelInfoByUniqueName("plain"), false);
        Play("wait 1");
        EXPECT_TRUE(Sees("SelectLevelPopup"));
        EXPECT_FALSE(UIManager::S().GetPopup(eUIPopupClassName::Pause))
            << "under the details, the question would wait unseen";

        Play("back \n wait 0.5");
        EXPECT_TRUE(Sees("SelectLevelPopup")) << "the details keep the back key";
        Play("tap SelectLevelPopup/ButtonClose \n wait 0.5 \n back \n wait 0.5");
        EXPECT_TRUE(Sees("PausePopup/ButtonQuit"));
        // Closes the question again, so that the second round starts from the bare home screen.
        Play("back \n wait 0.5");
        EXPECT_FALSE(Sees("PausePopup"));
    }
}

// An unfinished picture's cell starts it a moment after the tap, so a back key in between asks the quit question
// just before the home screen goes.
TEST_F(WholeGameTest, TheQuitQuestionGoesWithTheHomeScreen)
{
    Play("home \n tap LibraryScreen/LevelListItem \n back \n until GameScreen/ButtonBack \n wait 1");
    ASSERT_EQ(ScreenManager::S().CurrentScreenId(), "game");
    EXPECT_FALSE(Sees("PausePopup")) << "the question is the home screen's";

    Drive::FindWayHome(Driver());
    Play("wait 1 \n back \n wait 0.5");
    EXPECT_TRUE(Sees("PausePopup/ButtonQuit")) << "and is asked again there";
}

} // namespace
