/*
 * Drives ResMgr and BundleResMgr through loading, sharing, cancelling and releasing thumbnails,
 * backgrounds and bundled assets. Loads answer through a callback that pushes into m_delivered,
 * and NextDelivery runs the loop until an answer is there, so Icon and Background read like plain
 * calls. A Ref does not keep its texture alive: it turns false once the texture is released, which
 * is how the tests see what was let go. SaveProgressIcon ends with a tick, so that the file is
 * written before a test looks for it.
 */
#include "content/art/ResMgr.h"

#include "content/ContentTest.h"
#include "content/level/LevelInfo.h"
#include "content/updates/BundleResMgr.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "framework/diagnostics/CrashReporter.h"
#include "ui/popups/UIManager.h"

#include <cmath>

namespace Palwick {
namespace {

using testing::ElementsAre;

class ResMgrTest : public Testing::ContentTest {
protected:
    ResMgr::TextureCallback Collect()
    {
        return {this, [this](Ref<Texture> texture) { m_delivered.push_back(texture); }};
    }

    Ref<Texture> NextDelivery()
    {
        // A failed load is a delivery too, of an empty Ref, so waiting on the list's size rather
        // than on a texture ends in both cases.
        EXPECT_TRUE(RunUntil([&] { return !m_delivered.empty(); }));
        // Taking the whole list leaves nothing behind that the next request could mistake for its
        // own answer. If the wait timed out, at(0) throws instead of reading past the end.
        return std::exchange(m_delivered, {}).at(0);
    }

    Ref<Texture> Icon(const std::string& name)
    {
        ResMgr::S().LoadLevelUIIcon(Picture(name), Collect());
        return NextDelivery();
    }

    Ref<Texture> Background(int index)
    {
        ResMgr::S().LoadBackground(index, Collect());
        return NextDelivery();
    }

    void SaveProgressIcon(const std::string& name)
    {
        // Three pixels wide, so that a later Width() of 3 tells this saved progress from the
        // picture's other thumbnails.
        ResMgr::S().SaveLevelTextureToDevice(Picture(name), std::make_unique<Texture>(Bitmap({3, 3})));
        Tick();
    }

    std::vector<Ref<Texture>> m_delivered;
};

// Pinned pool_1 is the oldest and pool_2 is asked for again, which leaves pool_3, at index 2, as
// the oldest that may go. Four more thumbnails follow the eleven, and the unload takes just that
// one of the eleven.
TEST_F(ResMgrTest, TheThumbnailAskedForLongestAgoIsReleasedUnlessItIsPinned)
{
    ResMgr::S().AddMustCachedLevelUIIcon("pool_1");
    std::vector<Ref<Texture>> icons;
    for (int i = 1; i <= 11; ++i)
        icons.push_back(Icon(fmt::format("pool_{}", i)));
    // The second request must give the same texture and also count as a fresh use, or pool_2 would
    // go before pool_3.
    EXPECT_EQ(Icon("pool_2"), icons[1]);
    for (const char* name : {"plain", "gray", "mosaic", "program"})
        Icon(name);
    ResMgr::S().UnloadAllUnCachedIconRes();

    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(bool(icons[i]), i != 2) << i;
}

TEST_F(ResMgrTest, ACancelDropsOnePendingThumbnailAndNoLaterOne)
{
    // Nothing is pending yet, so this cancel must not be remembered against the request that
    // follows.
    ResMgr::S().CancelLoadUIIcon(Picture("pool_1"));
    EXPECT_TRUE(Icon("pool_1"));

    ResMgr::S().LoadLevelUIIcon(Picture("pool_2"), {this, [](Ref<Texture>) { ADD_FAILURE(); }});
    ResMgr::S().CancelLoadUIIcon(Picture("pool_2"));
    EXPECT_TRUE(Icon("pool_2"));
}

// The finished thumbnail comes before saved progress, and saved progress before the plain one.
// Gray has a saved file but no coloured region, and mosaic's file cannot be decoded, so both fall
// back to the plain thumbnail.
TEST_F(ResMgrTest, TheThumbnailFollowsThePicturesProgress)
{
    for (const char* name : {"plain", "gray", "mosaic"})
        SaveProgressIcon(name);
    Files::Write(ResMgr::GetSaveFilePath("mosaic-icon"), "no image");
    // Without the restart the textures still in memory could answer, and the damaged file would
    // never be read.
    Restart();
    Picture("plain")->SaveData().coloredRegions.Add(0);
    Picture("mosaic")->SaveData().coloredRegions.Add(0);

    EXPECT_EQ(Icon("plain")->Width(), 3);
    EXPECT_EQ(Icon("gray")->Name(), "gray-icon");
    EXPECT_EQ(Icon("mosaic")->Name(), "mosaic-icon");
    Picture("plain")->completed = true;
    EXPECT_EQ(Icon("plain")->Name(), "plain-icon-finish");
}

TEST_F(ResMgrTest, AFinishedPictureLetsItsPlainAndProgressThumbnailsGoUnlessItIsPinned)
{
    ResMgr::S().AddMustCachedLevelUIIcon("gray");
    for (const char* name : {"plain", "gray"}) {
        SaveProgressIcon(name);
        Picture(name)->SaveData().coloredRegions.Add(0);
    }
    const Ref<Texture> progress = Icon("plain");
    // Loading the progress thumbnail has filled levelIcon as well, so there are two textures to
    // let go.
    const Ref<Texture> plain = Picture("plain")->levelIcon;
    const Ref<Texture> pinned = Icon("gray");
    ASSERT_TRUE(progress && plain && pinned);

    for (const char* name : {"plain", "gray"}) {
        Picture(name)->completed = true;
        EXPECT_EQ(Icon(name)->Name(), fmt::format("{}-icon-finish", name));
    }
    // The release is looked for after a tick, not straight after the finished thumbnail arrives.
    Tick();
    EXPECT_FALSE(progress);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(pinned);

    // Started again, it reads its progress back.
    Picture("plain")->completed = false;
    // The texture in memory is gone by now, so a width of 3 can only come from the file.
    EXPECT_EQ(Icon("plain")->Width(), 3);
}

TEST_F(ResMgrTest, AProgressThumbnailHoldsNoMorePixelsThanTheScreenShowsAndItsFileAll)
{
    // Halved as long as that leaves as many pixels as the pop-up that unlocks a picture shows.
    const float side = 360 * UIManager::S().GetCanvas().ScaleFactor();
    // These bounds make the expected size certain: with side between 300 and 600, one halving of
    // 1200 leaves enough pixels and a second would not.
    ASSERT_GT(1200 / 2, side);
    ASSERT_LT(1200 / 4, side);
    const auto expectHeld = [&](const Texture& icon) { EXPECT_EQ(icon.Size(), (PixelSize{600, 300})); };
    ResMgr::S().SaveLevelTextureToDevice(Picture("gray"), std::make_unique<Texture>(Bitmap({1200, 600})));
    // Checked before the tick, so the copy in memory is already reduced when the save call
    // returns, while the file below keeps 1200 by 600.
    expectHeld(*Picture("gray")->levelIconDevice);
    Tick();
    EXPECT_EQ(Bitmap::Decode(Files::Read(ResMgr::GetSaveFilePath("gray-icon")).value())->size, (PixelSize{1200, 600}));

    // Written past ResMgr at full size, so that reading a file is shown to halve as well as saving
    // does.
    Files::Write(ResMgr::GetSaveFilePath("plain-icon"), Bitmap({1200, 600}).EncodePng());
    Picture("plain")->SaveData().coloredRegions.Add(0);
    expectHeld(*Icon("plain"));
}

TEST_F(ResMgrTest, AThumbnailNotTwiceAsLargeAsThePopUpShowsItKeepsItsLinesBlack)
{
    // Line art a pixel wide, on a thumbnail larger than the pop-up that unlocks a picture shows it, but not twice as
    // large: the cells and the pop-up draw these pixels smaller, and fitted first to the pop-up they would be
    // filtered twice, grey.
    const int side = static_cast<int>(std::ceil(360 * UIManager::S().GetCanvas().ScaleFactor()));
    // Half of one and a half times side is below side, so not even one halving is due. With a side
    // of 360, whole is 540 and its half 270.
    const int whole = side * 3 / 2;
    Bitmap art({whole, whole}, {255, 255, 255, 255});
    // Single black columns seven pixels apart: any resampling would blend them with the white
    // between, and the exact comparison of pixels would fail.
    for (int y = 0; y < whole; ++y)
        for (int x = 3; x < whole; x += 7)
            art.At(x, y) = {0, 0, 0, 255};
    const auto expectWhole = [&](const std::string& picture) {
        const Ref<Texture> icon = Icon(picture);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Size(), art.size) << picture;
        EXPECT_TRUE(icon->Pixels().pixels == art.pixels) << picture << "'s lines are no longer black";
    };
    Publish("pool_1-icon", {{"pool_1-icon.png", art.EncodePng()}});
    LearnVersions();
    expectWhole("pool_1");

    // A progress thumbnail as well, saved and read back.
    Picture("plain")->SaveData().coloredRegions.Add(0);
    ResMgr::S().SaveLevelTextureToDevice(Picture("plain"), std::make_unique<Texture>(art));
    EXPECT_EQ(Picture("plain")->levelIconDevice->Size(), art.size);
    Tick();
    // Both the picture's own texture and the cache have to go, or the thumbnail would not be read
    // back from the file. The tick before has written that file.
    Picture("plain")->levelIconDevice.reset();
    ResMgr::S().Clear();
    expectWhole("plain");
}

TEST_F(ResMgrTest, AFinishedThumbnailHoldsNoMorePixelsThanALibraryCellShows)
{
    // A finished picture is locked no more, and the pop-up that unlocks one shows a larger thumbnail than a cell does.
    const std::string name = "pool_1-icon-finish";
    Publish(name, {{name + ".png", Bitmap({600, 600}).EncodePng()}});
    LearnVersions();
    Picture("pool_1")->completed = true;
    const Ref<Texture> finished = Icon("pool_1");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->Name(), name);
    // One pixel of tolerance allows for rounding the scaled cell width.
    EXPECT_NEAR(finished->Width(), 286 * UIManager::S().GetCanvas().ScaleFactor(), 1);
}

// The thumbnail is only saved and never requested before the deletion, so the cache has no entry
// that would lead to it.
TEST_F(ResMgrTest, DeletingProgressDropsItsThumbnailEvenOutsideTheCache)
{
    SaveProgressIcon("plain");
    // The path is written out here, unlike below, so a change of folder or name that would orphan
    // players' saved thumbnails fails the test.
    ASSERT_TRUE(Files::Exists(Files::DataPath("ZP_ZP_SaveUITextures/plain-icon.png")));
    ResMgr::S().DeleteLevelSaveTexture(Picture("plain"));
    EXPECT_FALSE(Files::Exists(ResMgr::GetSaveFilePath("plain-icon")));
    EXPECT_EQ(Icon("plain")->Name(), "plain-icon");
}

TEST_F(ResMgrTest, AFullDiskIsToldToThePlayerAndTheThumbnailStaysInMemory)
{
    // Each file step on a path containing .png reports a full disk; 0 lets the other files
    // through.
    Files::S().faults = [](FileStep, const std::string& path) { return path.find(".png") != path.npos ? ENOSPC : 0; };
    SaveProgressIcon("plain");
    EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::Common));
    // No file could be written and no region is coloured, so this answer comes from the texture in
    // memory.
    EXPECT_EQ(Icon("plain")->Width(), 3);
}

TEST_F(ResMgrTest, AStorageFailureElsewhereIsToldToThePlayerToo)
{
    // Called only so that the instance exists before the event is raised.
    ResMgr::S();
    Tick(2);
    CrashReporter::OnIOExceptionEvent()();
    EXPECT_TRUE(UIManager::S().GetPopup(eUIPopupClassName::Common));
}

// Two loads need two stops. The second one ends the request, so isDone also becomes true for a
// cancelled request and does not promise an asset.
TEST_F(ResMgrTest, AnAssetRequestIsSharedUntilTheLastCallerLeaves)
{
    BundleResMgr& bundles = BundleResMgr::S();
    const BundleResMgr::RequestPtr request = bundles.LoadAssetAsync("pool_1-icon", "pool_1-icon");
    EXPECT_EQ(bundles.LoadAssetAsync("pool_1-icon", "pool_1-icon"), request);
    bundles.StopLoadAssetAsync("pool_1-icon", "pool_1-icon");
    EXPECT_FALSE(request->isDone);
    bundles.StopLoadAssetAsync("pool_1-icon", "pool_1-icon");
    EXPECT_TRUE(request->isDone);
    EXPECT_FALSE(UpdateMgr::S().GetAssetBundleIsLoading("pool_1-icon"));

    // Gives a load that was not really stopped the time to deliver its asset or leave its bundle
    // open.
    RunFor(2);
    EXPECT_FALSE(request->asset);
    EXPECT_THAT(bundles.AllAssetBundleNames(), testing::IsEmpty());
}

TEST_F(ResMgrTest, TheDiagnosticsNameWhatIsLoadedAndWhatWasCancelled)
{
    Icon("plain");
    Icon("pool_1");
    ResMgr::S().LoadLevelUIIcon(Picture("pool_2"), Collect());
    ResMgr::S().CancelLoadUIIcon(Picture("pool_2"));
    ResMgr::S().ShowCachedLevelIcon();
    ResMgr::S().DebugShowNeedUnloadLevelIcons();
    BundleResMgr::S().ShowAssetBundlesInfo();
    EXPECT_TRUE(Logged("count = 2\nplain\npool_1"));
    EXPECT_TRUE(Logged("NeedUnloadLevelIcons\npool_2 1"));
    // Only pool_1 came out of a bundle, so plain is missing here though it is in the thumbnail
    // list above.
    EXPECT_TRUE(Logged("count = 1\npool_1-icon"));
}

TEST_F(ResMgrTest, ABackgroundIsUnloadedOnlyOnceItsSuccessorHasArrived)
{
    Files::Write(ShippedFile("background_2"), Testing::ZipOf({{"background_2.png", Png()}}));
    Publish("background_5", {{"background_5.png", Png()}});
    Withdraw("background_6");

    const Ref<Texture> shipped = Background(2);
    // The failed load must leave the background on show alone; only the arrival of 5 lets it go.
    EXPECT_FALSE(Background(6));
    EXPECT_TRUE(shipped);
    EXPECT_TRUE(Background(5));
    EXPECT_FALSE(shipped);
}

TEST_F(ResMgrTest, AnAssetOfAnotherTypeOrNameIsNothingAndNoError)
{
    Publish("mixed", {{"table.json", "[]"}, {"image.png", Png()}});
    std::map<std::string, std::string> answers;
    for (const std::string name : {"table", "image", "absent"}) {
        // The name is captured by value because the loop variable is gone when the answer comes.
        const auto note = [&answers, name](Ref<Texture> texture, const std::string& error) {
            answers[name] = (texture ? "found" : "nothing") + error;
        };
        ResMgr::S().LoadAssetAsync<Texture>("mixed", name, {this, note});
    }
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    using testing::Pair;
    // The map sorts by name, so the order in which the answers arrive does not matter.
    EXPECT_THAT(answers, ElementsAre(Pair("absent", "nothing"), Pair("image", "found"), Pair("table", "nothing")));
    EXPECT_THAT(BundleResMgr::S().AllAssetBundleNames(), ElementsAre("mixed"));
}

// Frame 3 has no file of its own and uses picture_frame, while -1 has its own drawing. Frame 99
// gets nothing, although the shared drawing is there.
TEST_F(ResMgrTest, ShadedFramesShareOneDrawing)
{
    for (const std::string name : {"picture_frame", "picture_frame_-1"})
        Files::Write(ShippedFile("artres/images/palwick/theme/pictureframe/" + name + ".bundle"),
            Testing::ZipOf({{name + ".png", Png()}}));
    EXPECT_EQ(ResMgr::S().GetGameFrame("picture_frame_3")->Name(), "picture_frame");
    EXPECT_EQ(ResMgr::S().GetGameFrame("picture_frame_-1")->Name(), "picture_frame_-1");
    EXPECT_FALSE(ResMgr::S().GetGameFrame("picture_frame_99"));
    EXPECT_TRUE(ResMgr::S().GetStarBoxRewardItemSprite(StarBoxRewardType::Brush));
    EXPECT_FALSE(ResMgr::S().GetStarBoxRewardItemSprite(StarBoxRewardType::Background));
}

} // namespace
} // namespace Palwick
