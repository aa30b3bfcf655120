#include "engine/storage/Files.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelPermissions.h"
#include "play/picture/PictureCreator.h"
#include "play/screen/GameScreen.h"
#include "play/screen/ResultPicture.h"
#include "player/analytics/Player.h"
#include "support/ColouringTest.h"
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

    static PictureCreator& Replayer() { return TheScreen().GetNode().FindInTree<ResultPicture>()->Creator(); }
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

    Play("tap ButtonReplay \n until ButtonSkip \n tap ButtonSkip");
    EXPECT_FALSE(Replayer().IsPlayingRecord());
    EXPECT_TRUE(IsArtInFront());
    EXPECT_TRUE(Sees("ButtonReplay"));
}

TEST_F(LevelCompleteTest, SharingCallsOffAReplayThatIsAboutToStart)
{
    Finish("plain");
    Play("tap ButtonReplay \n tap ButtonShare \n wait 0.6");
    EXPECT_FALSE(Replayer().IsPlayingRecord());
    EXPECT_TRUE(Sees("ResultOrgImage"));
    EXPECT_TRUE(Files::Exists(Files::DataPath("images/share_image.png")));
}

TEST_F(LevelCompleteTest, WhatCannotBeWrittenIsNeitherCalledSavedNorCounted)
{
    Finish("plain");
    for (const char* folder : {"images", "videos"})
        Files::Write(Files::DataPath(folder), "in the way");

    Play("tap ButtonSaveVideo \n until Notification \n wait 0.5");
    EXPECT_EQ(TextAt("Notification"), "The video could not be saved.");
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
    SetAnswer("requestPermissions", {});

    Play("tap ButtonSaveVideo");
    answer(-1);
    answer(KelPermissions::kGranted);
    EXPECT_EQ(CallCount("requestPermissions"), 1);
    EXPECT_TRUE(Sees("ButtonSaveVideo")) << "a refusal ends the request";
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

} // namespace
} // namespace Palwick
