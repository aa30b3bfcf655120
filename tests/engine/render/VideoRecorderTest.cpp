/*
 * Records a short video through ffmpeg and checks the file, the reported outcome and what is left
 * on disk. Record feeds two pictures with their times, finishes, and runs the app until the
 * outcome has arrived. The tests then decode the result, make ffmpeg fail, or drop the recorder
 * halfway.
 */
#include "engine/render/VideoRecorder.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Samples.h"
#include "support/WebServer.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class VideoRecorderTest : public EngineTest {
protected:
    /// Two seconds: black, and then white in its lower half.
    VideoRecorder::Outcome Record()
    {
        auto recorder = std::make_unique<VideoRecorder>(m_video);
        Bitmap picture(m_video.size, {0, 0, 0, 255});
        recorder->AddFrame(picture, 0);
        // Rows count from the bottom, so the first half of the pixels is the lower one.
        std::fill_n(picture.pixels.begin(), picture.pixels.size() / 2, Color32());
        recorder->AddFrame(picture, 1);

        VideoRecorder::Outcome outcome;
        recorder->Finish(2, {this, [&](const VideoRecorder::Outcome& result) {
                                 // The recorder may be destroyed from within its own callback, but
                                 // the callback must not run before Finish returns.
                                 recorder.reset();
                                 outcome = result;
                             }});
        EXPECT_TRUE(recorder);
        EXPECT_TRUE(RunUntil([&] { return !recorder; }, 120));
        return outcome;
    }

    // Both sides are odd, and the video comes out at 64 by 48.
    VideoRecorder::Options m_video{.path = m_folder / "videos/my work.mp4", .size = {65, 49}};
};

TEST_F(VideoRecorderTest, ARecordingHasItsSizeDurationAndPictures)
{
    ASSERT_THAT(Record(), FieldsAre(m_video.path, ""));
    EXPECT_EQ(OutputOf({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height,duration", "-of",
                  "csv=p=0", m_video.path}),
        "h264,64,48,2.000000\n");

    const std::string grey =
        OutputOf({"ffmpeg", "-v", "quiet", "-i", m_video.path, "-f", "rawvideo", "-pix_fmt", "gray", "pipe:1"});
    const auto isLight = [&](int frame, int rowFromTop) {
        // Reads the row's first pixel. The cast matters where char is signed, as white would be
        // negative there.
        return uint8_t(grey.at((frame * 48 + rowFromTop) * 64)) > 128;
    };
    EXPECT_FALSE(isLight(29, 47));
    EXPECT_TRUE(isLight(30, 47));
    EXPECT_FALSE(isLight(30, 0));
}

TEST_F(VideoRecorderTest, AMissingOrFailingFfmpegIsAReportedFailure)
{
    const ScopedVariable path("PATH", m_folder.Path());
    EXPECT_THAT(Record(), FieldsAre("", HasSubstr("cannot start ffmpeg")));
    std::filesystem::create_symlink("/bin/false", m_folder / "ffmpeg");
    EXPECT_THAT(Record(), FieldsAre("", HasSubstr("status 1")));
    EXPECT_THAT(Files::List(m_folder / "videos"), IsEmpty());
}

TEST_F(VideoRecorderTest, AnAbandonedRecordingLeavesNoFile)
{
    {
        VideoRecorder recorder(m_video);
        recorder.AddFrame(Bitmap(m_video.size), 0);
        // So late a second frame keeps the recording unfinished when the recorder is destroyed.
        recorder.AddFrame(Bitmap(m_video.size), 1e6);
        ASSERT_TRUE(RunUntil([&] { return !Files::List(m_folder / "videos").empty(); }, 120));
    }
    EXPECT_THAT(Files::List(m_folder / "videos"), IsEmpty());
    EXPECT_FALSE(App().IsBusy());
}

} // namespace
