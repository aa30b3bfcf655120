/*
 * Checks how a picture becomes a thumbnail, a shareable image or a video, and what is then handed
 * to the album or to other apps. ShareableImage and MakeVideo drive the ScreenshotManager and run
 * frames until the result has come. NoteResult gathers the reported successes in m_results, whose
 * order and length show that each request was answered once. Disk faults and prepared platform
 * answers produce the failures.
 */
#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelPermissions.h"
#include "play/PictureTest.h"
#include "play/capture/RecordManager.h"
#include "play/capture/ScreenshotManager.h"
#include "play/capture/ShareManager.h"
#include "support/Screenshot.h"
#include "ui/popups/UIManager.h"

#include <cerrno>

namespace Palwick {
namespace {

using namespace testing;
using Testing::IsColor;

/// By the movie header of an MP4 file.
double SecondsOf(std::string_view video)
{
    // Offsets are counted from the tag itself. Without the tag, find returns npos and substr
    // throws std::out_of_range, so the video must have been written.
    const std::string_view header = video.substr(video.find("mvhd"));
    const auto numberAt = [header](size_t offset) {
        double number = 0;
        // The bytes are big-endian, and the cast keeps those above 127 from counting as negative
        // where char is signed. Bytes 0, 0, 3, 232 give 3 * 256 + 232 = 1000.
        for (const char byte : header.substr(offset, 4))
            number = number * 256 + static_cast<uint8_t>(byte);
        return number;
    };
    // The tag, the version with its flags, the creation time and the modification time take 4
    // bytes each, which puts the timescale at 16 and the duration at 20. This holds for version 0
    // of the header, whose times are 32 bits wide.
    constexpr size_t kTicksPerSecond = 16;
    constexpr size_t kTicks = 20;
    return numberAt(kTicks) / numberAt(kTicksPerSecond);
}

class CaptureTest : public Testing::PictureTest {
protected:
    Bitmap ShareableImage(const LevelInfoPtr& picture)
    {
        Bitmap image;
        // The pixels are copied out here because the callback owns the texture, which is gone when
        // it returns.
        const auto keep = [&](std::unique_ptr<Texture> texture) { image = texture->Pixels(); };
        ScreenshotManager::S().GetShareableTexture(picture, {this, keep});
        Tick();
        return image;
    }

    static std::unique_ptr<Texture> SmallImage() { return std::make_unique<Texture>(Bitmap({3, 2})); }
    Delegate<void(bool)> NoteResult()
    {
        return {this, [this](bool isSaved) { m_results.push_back(isSaved); }};
    }

    void MakeVideo(float secondsInBackground = 0)
    {
        const LevelInfoPtr picture = Open(WithFile("program", Testing::GridLevel(2, 2, 2, 64)));
        Game().AutoFinish();
        // Listening starts before the recording does, so that its end cannot be missed.
        const auto& ended = Listen(eGameMessage::LevelPlayRecordingCompleted);
        ScreenshotManager::S().SaveVideoStart(picture, m_area->GetPictureContainerData(), {}, {});
        EXPECT_TRUE(Scene::S().FindNode("VideoPreview"));
        if (secondsInBackground > 0) {
            Tick(2);
            App().SetPaused(true);
            RunFor(secondsInBackground);
            App().SetPaused(false);
        }
        EXPECT_TRUE(RunUntil([&] { return !ended.empty(); }));
        ScreenshotManager::S().SaveVideoEnd(NoteResult());
        Tick();
        // Nothing here empties m_results, so a second MakeVideo in the same test would not wait at
        // this point.
        EXPECT_TRUE(RunUntil([&] { return !m_results.empty(); }, 120));
        EXPECT_FALSE(Scene::S().FindNode("VideoPreview"));
    }

    std::vector<bool> m_results;
};

TEST_F(CaptureTest, AThumbnailShowsTheProgressWithoutTheWatermark)
{
    const LevelInfoPtr picture = Open(WithFile("program", Testing::GridLevel(2, 1, 2, 512)));
    Fill(1);
    Bitmap thumbnail;
    const auto keep = [&](LevelInfoPtr, std::unique_ptr<Texture> texture) { thumbnail = texture->Pixels(); };
    ScreenshotManager::S().GetUITexture(picture, {this, keep});
    Tick();

    // The two cells of 512 make a picture of 1024 by 512, shown at half size. Column 255 is the
    // last of the left cell, still white as only region 1 was filled, and the green must cover
    // exactly the other 256 by 256 pixels.
    ASSERT_EQ(thumbnail.size, (PixelSize{512, 256}));
    EXPECT_THAT(thumbnail.At(255, 128), IsColor(kWhite));
    EXPECT_EQ(std::ranges::count(thumbnail.pixels, Color32{0, 255, 0, 255}), 256 * 256);
}

TEST_F(CaptureTest, TheShareableImageIsTheArtWithOrWithoutTheWatermark)
{
    const LevelInfoPtr picture = Open(Named("plain"));
    const Bitmap art = picture->levelOrgTexture->Pixels();
    const Bitmap marked = ShareableImage(picture);
    EXPECT_EQ(marked.size, art.size);
    EXPECT_FALSE(marked.pixels == art.pixels);

    ScreenshotManager::S().ShowImageLogo(false);
    EXPECT_TRUE(ShareableImage(picture).pixels == art.pixels);
    // This picture was not opened in the test, so the image does not depend on the picture being
    // active.
    EXPECT_EQ(ShareableImage(Named("gray")).size, (PixelSize{512, 512}));
}

TEST_F(CaptureTest, OnlyAnImageThatWasWrittenIsHandedOn)
{
    // Only writes to the shared image fail, and other files are still written.
    Files::S().faults = [](FileStep step, const std::string& path) {
        return step == FileStep::Write && path.find("share_image") != std::string::npos ? ENOSPC : 0;
    };
    ShareManager::S().SaveToAlbum(SmallImage(), NoteResult());
    ShareManager::S().ShareToOther(*SmallImage());
    EXPECT_EQ(CallCount("shareViaAlbum") + CallCount("shareViaOS"), 0);
    EXPECT_FALSE(NimJni::IsPausedByApp());
    EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::Common));

    Files::S().faults = nullptr;
    ShareManager::S().SaveToAlbum(SmallImage(), NoteResult());
    ShareManager::S().ShareToOther(*SmallImage());
    const std::string path = Files::DataPath("images/share_image.png");
    // The false is from the failed try and the true from the second. ShareToOther takes no
    // delegate and adds nothing.
    EXPECT_THAT(m_results, ElementsAre(false, true));
    EXPECT_THAT(Calls("shareViaAlbum"), ElementsAre(ElementsAre(Json(path))));
    EXPECT_THAT(Calls("shareViaOS"), ElementsAre(ElementsAre(Json("Share Picture"), Json(""), Json(path))));
    EXPECT_TRUE(NimJni::IsPausedByApp());
    EXPECT_EQ(Bitmap::Decode(*Files::Read(path))->size, (PixelSize{3, 2}));
}

TEST_F(CaptureTest, TheAlbumWaitsForThePermission)
{
    const auto answer = [](int status) { KelPermissions::S().eventResult({{KelPermissions::kWriteStorage, status}}); };
    // The request itself brings no answer; that comes later through eventResult.
    SetAnswer("requestPermissions", nullptr);
    SetAnswer("hasPermission", false);
    ShareManager::S().SaveToAlbum(SmallImage(), NoteResult());
    EXPECT_EQ(CallCount("requestPermissions"), 1);

    SetAnswer("hasPermission", true);
    answer(KelPermissions::kGranted);
    // A repeated answer must not save the image again, hence the single result below.
    answer(KelPermissions::kGranted);
    EXPECT_THAT(m_results, ElementsAre(true));
}

TEST_F(CaptureTest, AVideoGoesToTheAlbumOnceItIsWritten)
{
    MakeVideo();
    EXPECT_THAT(m_results, ElementsAre(true));
    const std::string path = RecordManager::S().ResultPath();
    // In an MP4 file moov is the box that describes the tracks, avc1 marks H.264 video and mp4a
    // marks MPEG-4 sound, so the video must have no such sound track.
    EXPECT_THAT(Files::Read(path).value_or(""), AllOf(HasSubstr("moov"), HasSubstr("avc1"), Not(HasSubstr("mp4a"))));
    EXPECT_THAT(Calls("shareVideoViaAlbum"), ElementsAre(ElementsAre(Json(path), Json("video"))));
}

TEST_F(CaptureTest, AVideoLeavesOutTheTimeInTheBackground)
{
    MakeVideo(3);
    // The accepted range is 0.10 to 0.40 seconds, so counting the 3 seconds of the pause would
    // fail.
    EXPECT_NEAR(SecondsOf(Files::Read(RecordManager::S().ResultPath()).value_or("")), 0.25, 0.15);
}

TEST_F(CaptureTest, AVideoThatCannotBeWrittenIsReportedAndGoesNowhere)
{
    // With a plain file at this path, no video can be created beneath it.
    Files::Write(Files::DataPath("videos"), "a file where the folder should be");
    MakeVideo();
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_EQ(CallCount("shareVideoViaAlbum"), 0);
}

} // namespace
} // namespace Palwick
