/*
 * Plays the colouring screen from end to end: scripted steps and taps go in, and saved progress,
 * preferences, counters and visible nodes are checked. Many tests leave a picture and open it
 * again, because much of what matters is what a visit leaves behind. Palette buttons are named
 * from 1 while colour indices start at 0, so Color2 is colour 1.
 */
#include "play/screen/GameScreen.h"

#include "content/catalogue/LevelManager.h"
#include "content/updates/UpdateMgr.h"
#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "platform/ads/ADMgr.h"
#include "play/palette/ColorList.h"
#include "play/picture/PictureArea.h"
#include "play/screen/ProgressDisplay.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "support/ColouringTest.h"
#include "support/Screenshot.h"

#include <filesystem>

namespace Palwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The percentage is cut, not rounded: 999 of 1000 gives 99, so 100 can't appear before the last
// region is filled. A total of zero gives 0 rather than a division by zero. The bar lifts a small
// share, 2 percent to 0.06, but leaves zero empty.
TEST(ProgressTest, IsExactAndNeverRoundsUp)
{
    EXPECT_EQ(PercentColored(53, 100), 53);
    EXPECT_EQ(PercentColored(999, 1000), 99);
    EXPECT_EQ(PercentColored(3, 0), 0);
    EXPECT_FLOAT_EQ(ProgressBarValue(0), 0);
    EXPECT_FLOAT_EQ(ProgressBarValue(2), 0.06f);
    EXPECT_FLOAT_EQ(ProgressBarValue(97), 0.97f);
}

class GameScreenTest : public Testing::ColouringTest {
protected:
    static ColorList& Palette() { return TheScreen().GetColorList(); }
    // Throws if nothing visible matches the path, which fails the test at that point.
    static float LeftOf(std::string_view path) { return Drive::FindVisible(path).value().rect.x; }
};

TEST_F(GameScreenTest, ATapFillsOnlyARegionOfTheSelectedColour)
{
    Play("home \n open plain");
    Driver().Tap(NumberOf(0));
    Play("tap Color2");
    Driver().Tap(NumberOf(0));
    EXPECT_EQ(ColoredCount("plain"), 0);
    // The key marks a picture that has been begun but not finished: it's absent until the first
    // fill, then holds the picture's id, and finishing the picture removes it.
    EXPECT_FALSE(Preferences::HasKey(GameManager::kJustPlayedLevelKey));

    Driver().Tap(NumberOf(1));
    EXPECT_EQ(ColoredCount("plain"), 1);
    EXPECT_EQ(Player::total_plays.Get(), 1);
    EXPECT_EQ(Preferences::GetInt(GameManager::kJustPlayedLevelKey), PictureNamed("plain").ConfigId());

    Play("paint all");
    EXPECT_FALSE(Preferences::HasKey(GameManager::kJustPlayedLevelKey));
}

TEST_F(GameScreenTest, ThePercentageAlwaysShowsAndTheBarWhenTheSettingSaysSo)
{
    Play("home \n open plain \n paint 2");
    EXPECT_FALSE(Sees("SliderProgress"));
    const int all = PictureNamed("plain").AllRegionCount();
    // Two regions of all, times 100 and cut to a whole number.
    EXPECT_EQ(TextAt("TextProgress"), fmt::format("{}%", 200 / all));

    // The stored value works the other way round from its name: 0 brings the bar up, and with
    // nothing stored it stays hidden.
    Preferences::SetInt("QV_SHOW_PROGRESS", 0);
    Play("tap GameScreen/ButtonBack \n home \n open plain");
    EXPECT_TRUE(Sees("SliderProgress"));
    EXPECT_EQ(TextAt("TextProgress"), fmt::format("{}%", 200 / all));
    Play("paint 1");
    EXPECT_EQ(TextAt("TextProgress"), fmt::format("{}%", 300 / all));
}

TEST_F(GameScreenTest, AColourComesInGraduallyWhenTheSettingSaysSo)
{
    // Where the number of the region that was filled last stood, while its pattern fades and once it has gone.
    const auto lastFilled = [this] {
        LevelInfo& picture = *GameManager::S().ActiveLevelInfo();
        const int id = picture.SaveData().coloredRegions.InOrder().back();
        const Vec2 place = TheScreen().GetPictureArea().NumberScreenPosition(picture.FileData()->regions[id]);
        // Has to be read before the wait below, as that gives the pattern time to go.
        const Color32 atOnce = Testing::PixelAt(place);
        Play("wait 0.5");
        return std::pair(atOnce, Testing::PixelAt(place));
    };
    Play("home \n open plain \n tap Color1");
    Driver().Tap(NumberOf(0));
    const auto [shown, settled] = lastFilled();
    EXPECT_EQ(shown, settled);

    Preferences::SetInt("QV_SHOW_COLOR_FILLING", 1);
    // The same call now leads to another region of this colour, since the first is already filled.
    Driver().Tap(NumberOf(0));
    const auto [fading, faded] = lastFilled();
    EXPECT_NE(fading, faded);
}

TEST_F(GameScreenTest, ALongPressPicksTheColourUnderTheFinger)
{
    Play("home \n open plain_house");
    const int last = PictureNamed("plain_house").AllColorCount() - 1;
    const Vec2 number = NumberOf(last);
    Input::S().PressPointer(0, number);
    // The press is held long enough to count as a long one before the finger lifts. It selects the
    // colour but must not fill the region.
    RunFor(1.2f);
    Input::S().ReleasePointer(0, number);
    RunFor(0.5f);
    EXPECT_EQ(GameManager::S().selectedColorIndex, last);
    EXPECT_TRUE(Sees(fmt::format("Color{}/ImageFrame", last + 1)));
    EXPECT_EQ(ColoredCount("plain_house"), 0);
}

TEST_F(GameScreenTest, AFinishedColourFliesToTheEndAndIsThereOnTheNextVisit)
{
    std::vector<int> announced;
    Play("home \n open plain");
    EventSystem::S().Register(eGameMessage::LevelColorCompleted, this,
        [&](const Args& message) { announced.push_back(message.Get<int>(0)); });
    // Noted before the colour is finished, as the slot that Color2 should slide into once Color1
    // has left it.
    const float firstSlot = LeftOf("Color1");
    while (!PictureNamed("plain").IsColorComplete(0))
        Play("paint 1");
    EXPECT_TRUE(Sees("FinishedColor"));
    Play("wait 1.2");
    EXPECT_THAT(announced, ElementsAre(0));
    EXPECT_FALSE(Sees("FinishedColor"));
    EXPECT_NEAR(LeftOf("Color2"), firstSlot, 1);

    // Asks the palette to choose a colour by itself; with colour 0 finished, that is colour 1.
    EventSystem::S().Send(eGameMessage::AutoColoringTryClickColorItem, {true});
    EXPECT_EQ(Palette().SelectedColorIndex(), 1);

    Play("tap GameScreen/ButtonBack \n home \n open plain");
    EXPECT_EQ(Palette().Order().Shown().back(), 0);
    ASSERT_TRUE(Sees("Color1/Completed"));
    Play("tap Color1");
    // A finished colour can't be selected, so tapping it leaves no selection at all, which is -1.
    EXPECT_EQ(Palette().SelectedColorIndex(), -1);
}

TEST_F(GameScreenTest, APictureWithNothingLeftToColourIsFinishedAsItOpensAndPaysOnce)
{
    // Lost preferences leave the save file's full picture unfinished and unpaid.
    Play("home \n open plain \n paint all \n wait 1");
    Quit();
    // Both preference files go, and only between quitting and launching, so that the new run
    // starts without them while the save file keeps the coloured regions.
    for (const char* name : {"/preferences.json", "/preferences.json.good"})
        std::filesystem::remove(m_options.dataFolder + name);
    Launch();
    Play("home");
    ASSERT_FALSE(PictureNamed("plain").completed);
    const int coins = DataManager::S().CoinNum();

    Play("open plain \n until ButtonSkipToResult");
    EXPECT_TRUE(PictureNamed("plain").completed);
    EXPECT_EQ(DataManager::S().CoinNum(), coins + 20);
    // The win from before the restart went with the preferences, so the count starts again and
    // this finish makes it 1.
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
    Play("tap ButtonSkipToResult \n wait 1.2");
    ContinueHome();
    // Continuing home must neither count a second win nor pay another 20 coins.
    EXPECT_EQ(DataManager::totalWinCount.Get(), 1);
    EXPECT_EQ(DataManager::S().CoinNum(), coins + 20);
}

TEST_F(GameScreenTest, ZoomingInOffersTheWayBack)
{
    Play("home \n open plain");
    EXPECT_FALSE(Sees("ButtonResetZoom"));
    Play("pinch 320 560 4 \n tap ButtonResetZoom \n wait 1");
    EXPECT_FLOAT_EQ(TheScreen().GetPictureArea().GetZoomScale(), 1);
    EXPECT_FALSE(Sees("ButtonResetZoom"));
}

TEST_F(GameScreenTest, LeavingRecordsTheVisitAndStoresAThumbnailOnlyAfterAFill)
{
    Play("home \n open plain \n tap GameScreen/ButtonBack \n home");
    const LevelInfo& picture = PictureNamed("plain");
    EXPECT_FALSE(picture.levelIconDevice);

    // The first visit filled nothing and stored no thumbnail. This one fills two regions, so
    // leaving it takes a while, and the indicator shows while the back button is tapped again.
    Play("open plain \n paint 2 \n tap GameScreen/ButtonBack");
    EXPECT_TRUE(Sees("LevelLoadingIndicator"));
    Play("tap GameScreen/ButtonBack \n home");
    EXPECT_TRUE(picture.levelIconDevice);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kJustPlayedLevelKey));
    EXPECT_EQ(DataManager::totalPlayCount.Get(), 2) << "the second tap on the back button is blocked";
    EXPECT_EQ(LevelManager::S().GetUseHintCount(picture.ConfigId()), 6);
    EXPECT_THAT(CallTexts("onLevelEnd").back(), HasSubstr(R"([1,false,2,"{\"configID\":1,)"));
}

TEST_F(GameScreenTest, InterstitialsAreAskedForAfterALongVisitAndOnContinue)
{
    // The desktop has none to show, so each request is reported as unfilled.
    const auto requests = [this](int placement) {
        // A request is known by the placement's token, the first argument of the recorded call.
        return std::ranges::count_if(Calls("onAdPresentByToken"),
            [&](const Json::Array& call) { return call.front() == Json(ADMgr::TokenOf(placement)); });
    };
    DataManager::totalWinCount.Set(20);
    Play("home \n open plain \n wait 5 \n tap GameScreen/ButtonBack \n home");
    // A visit of about 5 seconds asks for nothing, while one of about 11 seconds does.
    EXPECT_EQ(requests(8), 0);
    Play("open plain \n wait 11 \n tap GameScreen/ButtonBack \n home");
    EXPECT_EQ(requests(8), 1);

    // Entering the earlier pictures may have asked already, so only the difference is compared.
    const auto onEntering = requests(4);
    Play("open plain_mirror");
    EXPECT_EQ(requests(4), onEntering + 1);
    FinishPicture();
    Play("tap LevelCompleteUIB/ButtonContinue");
    EXPECT_EQ(requests(6), 1);
}

TEST_F(GameScreenTest, AResetWipesOnlyProgressThatWasMadeForAnotherVersion)
{
    const std::string key = "QV_FORCE_DELETE_LEVEL_plain_mirror-game";
    Play("home \n open plain_mirror \n paint 2 \n tap GameScreen/ButtonBack \n home");
    const LevelInfoPtr picture = PictureNamed("plain_mirror").shared_from_this();
    const std::string hash = UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game").value();

    // The key holds the hash of the content that the progress was made with. Where it matches the
    // current one, the reset keeps the two filled regions.
    Preferences::SetString(key, hash);
    GameManager::S().LevelReset(picture);
    EXPECT_EQ(ColoredCount("plain_mirror"), 2);

    Preferences::SetString(key, "older");
    GameManager::S().LevelReset(picture);
    EXPECT_EQ(ColoredCount("plain_mirror"), 0);
    EXPECT_FALSE(picture->levelIconDevice);
    // The wipe also stores the current hash, so progress made from here on is kept by the next
    // reset.
    EXPECT_EQ(Preferences::GetString(key), hash);
}

TEST_F(GameScreenTest, AChallengeEarnsItsSecondCrownWithAThirdOfItsColours)
{
    Play("home");
    const LevelInfoPtr picture = LevelManager::S().AllChallengeLevelInfos().front();
    DataManager& data = DataManager::S();
    // Makes the picture today's challenge before it is opened; the first crown's popup then has to
    // be closed before painting can go on.
    data.InitChallengeNewState(Calendar::Today(), picture->ConfigId());
    Play("open " + picture->UniqueName() + "\n until ChallengeNewGetCrownPopup \n wait 3 \n back \n wait 1");
    // The third is cut to a whole number, so ten colours would need three. The assertion inside
    // the loop makes sure that the second crown doesn't come early.
    while (picture->CompletedColorCount() < picture->AllColorCount() / 3) {
        ASSERT_EQ(data.GetChallengeNewDayState(picture->ConfigId()), 1);
        Play("paint 1");
    }
    EXPECT_EQ(data.GetChallengeNewDayState(picture->ConfigId()), 2);
    EXPECT_TRUE(Sees("ChallengeSlider"));
    EXPECT_FALSE(Sees("TextProgress"));
    Play("until ChallengeNewGetCrownPopup 1");
}

TEST_F(GameScreenTest, TestersCanFinishAtOnce)
{
    Play("home \n open plain");
    EXPECT_FALSE(Sees("ButtonTest"));

    SwitchOn("test");
    Restart();
    // After a restart with the switch on, a popup covers the home screen and has to be closed
    // before a picture can be opened.
    Play("home \n until CommonPopup \n wait 0.5 \n tap CommonPopup/ButtonDone \n open plain \n tap ButtonTestForArt");
    EXPECT_TRUE(PictureNamed("plain").completed);
    EXPECT_FALSE(Sees("GameScreen/ButtonBack"));
    // The back button is hidden after the instant finish, so the script waits for it to return
    // before leaving.
    Play("until GameScreen/ButtonBack \n tap GameScreen/ButtonBack \n home");
    Play("open gray \n tap ButtonTest \n until ButtonContinue");
    EXPECT_TRUE(PictureNamed("gray").completed);
}

TEST_F(GameScreenTest, TestersCanTuneTheLinesAndTheZoom)
{
    Play("home");
    SwitchOn("test");
    Restart();
    Play("home \n until CommonPopup \n wait 0.5 \n tap CommonPopup/ButtonDone \n open plain");
    EXPECT_FALSE(Sees("ButtonOutline"));
    // The tuning panel has no name to search for here, so it is found by its place, as the last
    // child two levels above the hint button. A node added after it would break this.
    Node& tuning = *Drive::FindVisible("ButtonAddHints")->node->Parent()->Parent()->Children().back();
    tuning.SetActive(true);
    Tick();

    const PictureArea& area = TheScreen().GetPictureArea();
    // Both values are read before the taps, since the area is held by reference and would give the
    // changed ones afterwards.
    const float threshold = area.GetOutlineShaderEdgeAlphaThreshold();
    const float maxZoom = area.GetMaxZoom();
    Play("tap ButtonPlusLine \n tap ButtonOutline \n tap ButtonAddMaxScale");
    // The plus button lowers the threshold by 0.1, and the label shows the new value behind a plus
    // sign.
    EXPECT_EQ(TextAt("ButtonAddLine"), fmt::format("+{:.1f}", threshold - 0.1f));
    EXPECT_EQ(TextAt("ButtonOutline"), "outline on\n1.00");
    EXPECT_FLOAT_EQ(area.GetMaxZoom(), maxZoom + 1);
}

} // namespace
} // namespace Palwick
