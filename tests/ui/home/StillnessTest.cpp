/*
 * Counts the frames that the renderer draws while the library is left alone, and expects none
 * after scrolling and changing tabs, after a finished picture and after one left halfway. Each
 * test brings about its state, then has FramesAtRest close what is open, let things settle and
 * compare two readings of the renderer's counter.
 */
#include "engine/render/Renderer.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "support/ColouringTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

class StillLibraryTest : public Testing::ColouringTest {
protected:
    /// Those of twelve seconds, once the greetings have been closed and the last movement has had time to end.
    int64_t FramesAtRest()
    {
        // The wait comes before each attempt to close, so the last six seconds pass with nothing
        // left to close.
        do {
            Play("wait 6");
        } while (UIManager::S().CloseLastActivePopup());
        // Zero frames drawn on some other screen would prove nothing.
        EXPECT_TRUE(Sees("LibraryScreen/LevelListItem"));
        const int64_t before = Renderer::S().FramesDrawn();
        RunFor(12);
        return Renderer::S().FramesDrawn() - before;
    }
};

TEST_F(StillLibraryTest, DrawsNoFramesAfterScrollsAndVisitsToTheOtherTabs)
{
    Play("home\nwait 0.5\ndrag 320 800 320 300 0.3");
    EXPECT_EQ(FramesAtRest(), 0);
    Play("tap TabPlaces");
    EXPECT_EQ(FramesAtRest(), 0);
    Play("tap ButtonChallenge\nwait 1\ntap ButtonMyWorks\nwait 1\ntap ButtonLibrary");
    EXPECT_EQ(FramesAtRest(), 0);
}

TEST_F(StillLibraryTest, DrawsNoFramesAfterAFinishedPictureWithRedDotsShowing)
{
    Play("home\nopen plain");
    FinishPicture();
    ContinueHome();
    StarBoxes::starNewCount.Set(3);
    EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox);
    EXPECT_EQ(FramesAtRest(), 0);
    EXPECT_TRUE(Sees("BtnStarBox/RedPoint"));
}

TEST_F(StillLibraryTest, DrawsNoFramesAfterAPictureWasLeftAmidItsOffers)
{
    DataManager::totalWinCount.Set(1);
    Play("home");
    // Called to get rid of the greetings; the count is not used.
    FramesAtRest();
    Play("open plain\npaint 2\nwait 65\ntap GameScreen/ButtonBack\nhome");
    EXPECT_EQ(FramesAtRest(), 0);
}

} // namespace
} // namespace Palwick
