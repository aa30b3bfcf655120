/*
 * Paints pictures to their end and checks what the result screen then offers: the replay, saving,
 * sharing and the way home. The scripts press the real buttons, while files, permission answers
 * and picture data are altered beforehand to bring about the failures. Timing matters in several
 * tests, where a second action has to arrive before the first has taken effect.
 */
#include "drive/Sight.h"
#include "engine/storage/Files.h"
#include "framework/events/EventSystem.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelPermissions.h"
#include "play/picture/PictureCreator.h"
#include "play/screen/GameScreen.h"
#include "play/screen/ResultPicture.h"
#include "player/analytics/Player.h"
#include "support/ColouringTest.h"
#include "ui/home/MainScreen.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

class LevelCompleteTest : public Testing::ColouringTest {
protected:
    void Finish(const std::string& name)
    {
        Play("home \n open " + name);
        FinishPicture();
    }

    // Looks the picture up anew on each call, so no reference outlives the screen it belongs to.
    static PictureCreator& Replayer() { return TheScreen().GetNode().FindInTree<ResultPicture>()->Creator(); }
    // The picture has two places among its siblings that matter here: 1 when the finished art is
    // in front, another while the replay shows.
    static bool IsArtInFront() { return Replayer().GetNode().SiblingIndex() == 1; }
};

TEST_F(LevelCompleteTest, AMosaicEndsEveryReplayWithItsArtInFront)
{
    Play("home \n open mosaic \n paint all \n until ButtonSkipToResult");
    EXPECT_TRUE(Replayer().IsPlayingRecord());
    EXPECT_FALSE(Sees("ButtonContinue"));
    Play("until ButtonContinue");
    EXPECT_TRUE(IsArtInFront());

    Play("tap ButtonReplay \n until ButtonSkip");
    EXPECT_FALSE(IsArtInFront());
    Play("until ButtonReplay");
    EXPECT_TRUE(IsArtInFront());

    // Skipping must end in the same state as a replay that was watched through.
    Play("tap ButtonReplay \n until ButtonSkip \n tap ButtonSkip");
    EXPECT_FALSE(Replayer().IsPlayingRecord());
    EXPECT_TRUE(IsArtInFront());
    EXPECT_TRUE(Sees("ButtonReplay"));
}

TEST_F(LevelCompleteTest, SharingCallsOffAReplayThatIsAboutToStart)
{
    Finish("plain");
    // There is no wait between the two taps, so the replay has been asked for but has not begun
    // when sharing starts.
    Play("tap ButtonReplay \n tap ButtonShare \n wait 0.6");
    EXPECT_FALSE(Replayer().IsPlayingRecord());
    EXPECT_TRUE(Sees("ResultOrgImage"));
    EXPECT_TRUE(Files::Exists(Files::DataPath("images/share_image.png")));
}

TEST_F(LevelCompleteTest, WhatCannotBeWrittenIsNeitherCalledSavedNorCounted)
{
    Finish("plain");
    // A plain file now has the name of the folder, so nothing can be written below it.
    for (const char* folder : {"images", "videos"})
        Files::Write(Files::DataPath(folder), "in the way");

    Play("tap ButtonSaveVideo \n until Notification \n wait 0.5");
    EXPECT_EQ(TextAt("Notification"), "The video could not be saved.");
    // A failed save must give the input back, or the player would be stuck on this screen.
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    Play("tap ButtonSavePhoto \n wait 0.5");
    EXPECT_EQ(TextAt("Notification"), "permissions Storage");

    EXPECT_EQ(Player::save_video_count.Get() + Player::save_pic_count.Get(), 0);
    EXPECT_FALSE(Files::Exists(Files::DataPath("Album")));
    EXPECT_FALSE(NimJni::IsPausedByApp());
}

TEST_F(LevelCompleteTest, AVideoWaitsForTheStoragePermission)
{
    const auto answer = [](int status) { KelPermissions::S().eventResult({{KelPermissions::kWriteStorage, status}}); };
    Finish("plain");
    SetAnswer("hasPermission", false);
    // The request itself brings no reply, so the test decides when the answer arrives.
    SetAnswer("requestPermissions", {});

    Play("tap ButtonSaveVideo");
    answer(-1);
    // This grant comes after the refusal has closed the request. It must neither start the video
    // nor block the input.
    answer(KelPermissions::kGranted);
    EXPECT_EQ(CallCount("requestPermissions"), 1);
    EXPECT_TRUE(Sees("ButtonSaveVideo")) << "a refusal ends the request";
    EXPECT_FALSE(UIManager::S().IsInputBlocked());

    Play("tap ButtonSaveVideo");
    answer(KelPermissions::kGranted);
    // With the permission given the saving begins, and the input is blocked while it runs.
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    Play("until SliderSaveVideoBar");
}

TEST_F(LevelCompleteTest, APictureThatIsGoneStillLeavesTheWayHome)
{
    Play("home \n open plain \n paint all");
    // The data is taken away after the painting and before the result appears, so the picture
    // could be completed but not shown.
    PictureNamed("plain").SetFileData(nullptr);
    Play("until LevelCompleteUIB/ButtonContinue \n wait 1");
    EXPECT_FALSE(Sees("ButtonShare"));
    ContinueHome();
}

TEST_F(LevelCompleteTest, ASecondCompletionLeadsStraightToTheLibraryHoweverOftenContinueIsTapped)
{
    Finish("plain");
    ContinueHome();
    // Leaving the library first makes the last check meaningful: the tab has to change back by
    // itself.
    MainScreen::Current()->ShowSubScreen(kMyWorksTabId);
    Play("wait 1");
    GameManager::S().LevelSelected(PictureNamed("plain").shared_from_this(), true);
    Play("until ButtonRestart \n wait 1 \n tap ButtonRestart \n wait 1 \n tap ButtonConfirm");
    Play("until GameScreen/ButtonBack \n wait 3");
    FinishPicture();

    // The position is kept because both taps go to the same spot, whether or not the button is
    // still there for the second.
    const Vec2 button = Drive::FindVisible("LevelCompleteUIB/ButtonContinue")->shown.Center();
    int announced = 0;
    EventSystem::S().Register(eGameMessage::LevelCompletedEvent, this, [&](const Args&) { ++announced; });
    Driver().Tap(button);
    Driver().Tap(button);
    Play("wait 1");
    EXPECT_EQ(announced, 1);
    const auto isFinish = [](const Json::Array& call) { return call[0] == Json("game_finish"); };
    // The first completion and this one give two; a second tap that counted would make three.
    EXPECT_EQ(std::ranges::count_if(Calls("track"), isFinish), 2) << "one for each completion";
    ASSERT_TRUE(MainScreen::Current());
    EXPECT_EQ(MainScreen::Current()->GetCurrentSubScreenName(), kLibraryTabId);
}

} // namespace
} // namespace Palwick
