/*
 * Follows pictures from opening to finish and checks what is left afterwards: progress, wins,
 * thumbnails and album files. The fixture's helpers look at results from outside the game, on
 * disk, on screen or through ffprobe, and the tests mix them with restarts and kills. Progress is
 * compared before and after a new launch, so an expectation after Restart or KillAndRestart speaks
 * of what was stored, not of what was in memory.
 */
#include "content/art/ResMgr.h"
#include "drive/Sight.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "support/ColouringTest.h"
#include "support/WebServer.h"

#include <filesystem>

namespace Palwick {
namespace {

using testing::HasSubstr;

class MainRoadTest : public Testing::ColouringTest {
protected:
    static std::string ThumbnailFile(const std::string& name)
    {
        return ResMgr::GetSaveFilePath(PictureNamed(name).configData.AssetIconName());
    }

    static bool IsOnScreen(const Texture* texture)
    {
        // Compares the texture itself, not its pixels. Without the null check, an image that has
        // no texture yet would count as a match.
        return texture && std::ranges::any_of(Drive::VisibleNodes(), [&](const Drive::VisibleNode& visible) {
            const auto* image = visible.node->Find<Image>();
            return image && image->GetTexture().Get() == texture;
        });
    }

    void ExpectHalfDone(const std::string& name, int colored)
    {
        Play("home \n wait 1");
        EXPECT_EQ(ColoredCount(name), colored);
        EXPECT_TRUE(Files::Exists(ThumbnailFile(name)));
        EXPECT_TRUE(IsOnScreen(PictureNamed(name).levelIconDevice.get()));
    }

    /// What another program makes of the album's file of that type: "codec,width,height,frames".
    static std::string Probe(const std::string& extension)
    {
        // Takes the first match, and the order of a directory is unspecified, so a test should
        // leave one file of each type in the album.
        for (const auto& file : std::filesystem::directory_iterator(Files::DataPath("Album"))) {
            if (file.path().extension() != extension) continue;
            // Counting frames makes ffprobe decode the whole stream, so a file with a good header
            // but broken contents does not pass.
            return Testing::OutputOf({"ffprobe", "-v", "error", "-count_frames", "-of", "csv=p=0", "-show_entries",
                "stream=codec_name,width,height,nb_read_frames", file.path()});
        }
        return "no such file";
    }
};

class EachKindTest : public MainRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachKindTest, ANewPlayerFinishesIt)
{
    const std::string name = GetParam();
    Play("home \n open " + name);
    EXPECT_EQ(PictureNamed(name).IsShipped(), !name.ends_with("_mirror"));
    FinishPicture();
    ContinueHome();
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);

    Restart();
    Play("home");
    EXPECT_TRUE(PictureNamed(name).completed);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EachKindTest,
    testing::Values(
        "plain", "program", "gray", "mosaic", "plain_mirror", "program_mirror", "gray_mirror", "mosaic_mirror"),
    [](const auto& test) { return std::string(test.param); });

TEST_F(MainRoadTest, AHalfDonePictureOutlastsARestartAndIsFinishedLater)
{
    Play("home \n tap LevelListItem \n wait 1 \n paint 5 \n tap GameScreen/ButtonBack");
    ExpectHalfDone("plain", 5);
    Restart();
    ExpectHalfDone("plain", 5);

    Play("open plain");
    FinishPicture();
    ContinueHome();
    EXPECT_FALSE(Files::Exists(ThumbnailFile("plain")));
}

TEST_F(MainRoadTest, AKillLosesNeitherProgressNorAWin)
{
    Play("home \n open plain \n paint 5 \n wait 6");
    // The picture was not left, so no thumbnail exists yet. The one that ExpectHalfDone finds
    // after the kill must have been made from the saved progress.
    ASSERT_FALSE(Files::Exists(ThumbnailFile("plain")));
    KillAndRestart();
    ExpectHalfDone("plain", 5);

    // The kill comes straight after the last region, before the player goes through the reward
    // screens, so the win has to be stored by then.
    Play("open plain \n paint all");
    KillAndRestart();
    Play("home");
    EXPECT_TRUE(PictureNamed("plain").completed);
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
}

TEST_F(MainRoadTest, APhotoAndAVideoOpenInAnotherProgram)
{
    Play("home \n open plain");
    FinishPicture();
    Play("tap ButtonSavePhoto \n until Notification \n wait 3");
    // The wait of 3 above lets the photo's notice go, or it could be taken for the video's. The
    // slider shows that the recording has begun.
    Play("tap ButtonSaveVideo \n until SliderSaveVideoBar \n until Notification 300 \n wait 1");
    EXPECT_EQ(TextAt("Notification"), "Saved");
    EXPECT_EQ(Player::save_pic_count.Get(), 1);
    EXPECT_EQ(Player::save_video_count.Get(), 1);
    EXPECT_THAT(Probe(".png"), HasSubstr("png,768,768,1"));
    EXPECT_THAT(Probe(".mp4"), testing::ContainsRegex("h264,768,768,[0-9][0-9]"));
    ContinueHome();
}

TEST_F(MainRoadTest, AMissingBundleIsOfferedAgainAndThenArrives)
{
    Quit();
    // The test takes a bundle away, so it works on a copy and leaves the shared content whole. The
    // folder is changed between Quit and Launch so that the new run starts with it.
    m_options.contentFolder = m_folder / "content";
    std::filesystem::copy(
        Testing::TestContentFolder(), m_options.contentFolder, std::filesystem::copy_options::recursive);
    const std::string bundle =
        m_folder / "content/mirror/coloring/PellamorBundle/AssetBundles/Android/plain_mirror-game";
    std::filesystem::rename(bundle, m_folder / "aside");
    Launch();

    Play("home");
    GameManager::S().LevelSelected(PictureNamed("plain_mirror").shared_from_this(), false);
    Play("until LevelDownloadRetryPopup/ButtonRetry \n wait 0.5");
    EXPECT_TRUE(Sees("LibraryScreen"));

    // The file must be back before the tap, since the retry is expected to succeed without another
    // launch.
    std::filesystem::rename(m_folder / "aside", bundle);
    Play("tap ButtonRetry \n until ColorList \n paint 1");
    EXPECT_EQ(ColoredCount("plain_mirror"), 1);
}

} // namespace
} // namespace Palwick
