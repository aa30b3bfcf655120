/*
 * Checks that the testers' tools stay out of a player's sight and do their work once a switch
 * turns them on. The switch "test" brings a chooser of variants, then a message, then the button
 * for the debug menu, and OpenDebugMenu walks that path. From the open menu the tests tap its
 * buttons and compare the player's data, preferences and messages before and after. The switch
 * "fps" shows the frame rate without the rest.
 */
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Messages.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "player/DataManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Palwick {
namespace {

using ConstData::eCurrencyId;

class TestSwitchesTest : public Testing::GameTest {
protected:
    /// From a first launch with the switch "test", past the choice of a variant and the message that names it.
    void OpenDebugMenu()
    {
        // Set before the first script runs, since the chooser belongs to the first launch. The
        // chooser and the message each have to be dismissed before the button in the top bar can
        // be tapped.
        SwitchOn("test");
        Play("until ButtonChoose \n tap Dropdown \n tap Option1 \n wait 0.5 \n tap ButtonChoose \n home");
        Play("until CommonPopup \n wait 0.5 \n tap CommonPopup/ButtonDone \n wait 1");
        Play("tap TopBarPopup/ButtonTest \n wait 0.5");
    }

    static int CountOf(eCurrencyId currency) { return DataManager::S().GetCurrencyCount(currency); }
};

TEST_F(TestSwitchesTest, WithoutThemAPlayerSeesNothingOfTheTestersTools)
{
    // The chooser of a variant would keep the library from coming.
    Play("home \n wait 2");
    for (const char* tool : {"ABTestChoosePart", "CommonPopup", "ButtonTest", "TextDebug", "Fps/Label"})
        EXPECT_FALSE(Sees(tool)) << tool;
    // The picture screen has test buttons of its own, so the absence is checked again there and
    // once more after the picture is finished.
    Play("open program");
    for (const char* tool : {"ButtonTest", "ButtonTestForArt", "ButtonAddHints"})
        EXPECT_FALSE(Sees(tool)) << tool;
    Play("paint all \n until ButtonContinue \n tap ButtonContinue \n wait 2");
    EXPECT_FALSE(Sees("Fps/Label"));
}

TEST_F(TestSwitchesTest, TheTestersToolsLeaveEveryTabsButtonsFree)
{
    SwitchOn("test");
    // The same way in as OpenDebugMenu, but stopping short of the menu, because the library's own
    // button is checked first.
    Play("until ButtonChoose \n tap Dropdown \n tap Option1 \n wait 0.5 \n tap ButtonChoose \n home");
    Play("until CommonPopup \n wait 0.5 \n tap CommonPopup/ButtonDone \n wait 1");
    EXPECT_TRUE(Sees("ButtonMore"));
    Play("tap ButtonMyWorks \n wait 1 \n tap MyWorksScreen/ButtonSetting \n wait 1");
    EXPECT_TRUE(Sees("SettingPopup"));
    Play("tap SettingPopup/ButtonClose \n wait 1 \n tap TopBarPopup/ButtonTest \n wait 0.5");
    EXPECT_TRUE(Sees("TestPopup"));
    Play("back \n wait 1 \n tap ButtonChallenge \n wait 1");
    EXPECT_FALSE(Sees("ButtonTest")) << "it would lie over the title";
    Play("tap ButtonLibrary \n wait 1 \n open plain \n tap GameScreen/ButtonBack \n wait 2 \n home");
    EXPECT_TRUE(Sees("ButtonMore"));
}

TEST_F(TestSwitchesTest, TheFrameRateShows)
{
    SwitchOn("fps");
    Play("home \n wait 2");
    EXPECT_THAT(TextAt("Fps/Label"), testing::StartsWith("Fps: 60 Average: "));
    EXPECT_FALSE(Sees("ButtonTest"));
}

TEST_F(TestSwitchesTest, TheDebugMenuRaisesTheLevelNoFurtherThanTheHighest)
{
    OpenDebugMenu();
    const DataManager& data = DataManager::S();
    Play("tap ButtonAddLevel");
    EXPECT_EQ(data.Level(), 2);
    // Each is typed after the one before.
    for (const auto& [typed, level] : {std::pair{"0", 2}, {"3", 5}, {"9999999", kMaxLevel}, {"9", kMaxLevel}}) {
        // Starting from level 2, a typed 0 changes nothing and 3 leads to 5. The huge number stops
        // at kMaxLevel, and 9 more cannot pass it.
        Play("tap TestPopup/TextLevel");
        Input::S().TypeText(typed);
        Play("wait 0.1 \n tap ButtonAddLevel");
        EXPECT_EQ(data.Level(), level);
        // Raising the level also sets the experience to the amount that belongs to it, so the two
        // never disagree.
        EXPECT_EQ(data.ExpNew(), data.GetLevelExpNew(level));
    }
}

TEST_F(TestSwitchesTest, TheDebugMenuAndTheTestButtonsChangeThePlayersState)
{
    OpenDebugMenu();
    DataManager& data = DataManager::S();
    const int coins = CountOf(eCurrencyId::Coin);
    const int brushes = CountOf(eCurrencyId::Brush);
    // Finishes one daily task beforehand, so that the refresh button has something to reset to
    // zero.
    data.AddDailyTaskNewProgress(DailyTaskNewConditionType::WatchVideo);
    ASSERT_EQ(data.GetTaskNewFinishedCount(), 1);
    int checkInRefreshes = 0;
    EventSystem::S().Register(eUICommonMessage::RefreshCheckInData, this, [&] { ++checkInRefreshes; });

    // The menu stays open through all seven taps. The checks below follow the same order, one
    // effect for each button.
    for (const std::string button :
        {"AddCoin", "AddBrush", "AddStarBox", "ClearCheckIn", "RefreshDailyTask", "UnlockAllBackground", "LowDevices"})
        Play("tap Button" + button);
    EXPECT_EQ(CountOf(eCurrencyId::Coin), coins + 1000);
    EXPECT_EQ(CountOf(eCurrencyId::Brush), brushes + 10);
    EXPECT_EQ(TextAt("TextStarBox"), "1");
    EXPECT_EQ(checkInRefreshes, 1);
    EXPECT_EQ(data.GetTaskNewFinishedCount(), 0);
    for (const auto& background : data.GetAllBagBackgrounds())
        EXPECT_NE(background->Status(), BagItem::ItemStatus::Locked);
    EXPECT_EQ(TextAt("ButtonLowDevices"), "LowDevices:On");
    EXPECT_EQ(Preferences::GetInt("TestLowDevices"), 1);

    // The hint button is on the picture screen, so the count is read only after the picture has
    // opened.
    Play("tap ButtonClearAdGuides \n wait 3 \n open program");
    const int hints = CountOf(eCurrencyId::Hint);
    Play("tap ButtonAddHints");
    EXPECT_EQ(CountOf(eCurrencyId::Hint), hints + 3);
}

TEST_F(TestSwitchesTest, TheFeedsAutoTestRunsEverySecondUntilTheMenuCloses)
{
    OpenDebugMenu();
    Play("tap ButtonCardPick \n tap ButtonInfoPanelRefresh");
    EXPECT_NE(TextAt("TextInfoPanel"), "");
    // The panel takes its text from this message, so a report sent from elsewhere replaces what
    // the refresh wrote.
    EventSystem::S().Send(eGameMessage::TestPopupDebugInfo, {std::string("A report")});
    EXPECT_EQ(TextAt("TextInfoPanel"), "A report");

    int fills = 0;
    EventSystem::S().Register(eGameMessage::FillLibraryList, this, [&] { ++fills; });
    // With one fill each second, 2.5 seconds give two. The 3 seconds after closing would add more
    // if the timer outlived the menu.
    Play("tap ButtonInfoPanelAutoTest \n wait 2.5 \n tap TestPopup/ButtonClose \n wait 3");
    EXPECT_EQ(fills, 2);
}

TEST_F(TestSwitchesTest, BecomingALevelTestPlayerRestartsTheGame)
{
    OpenDebugMenu();
    Play("tap ButtonLevelTestPlayer \n wait 2");
    EXPECT_FALSE(Sees("TestPopup"));
    // The mark of a level test player is a fourth part, 1, after the three numbers of the version.
    EXPECT_THAT(PlayerPrefsMgr::GetString("level_test_version"), testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+\.1)"));
}

} // namespace
} // namespace Palwick
