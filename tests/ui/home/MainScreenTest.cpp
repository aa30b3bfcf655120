/*
 * Tests the home screen with its tabs and bars inside the running game. Each test starts from a
 * home screen that has been up for half a second, then acts through scripts, messages or direct
 * calls and looks at what is visible. NotedTab stands in for real tabs where the order of showing
 * and hiding matters, and writes it to m_notes.
 */
#include "ui/home/MainScreen.h"

#include "engine/text/Localization.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/RynShare.h"
#include "player/DataManager.h"
#include "support/GameTest.h"
#include "ui/home/MainScreenNavButton.h"
#include "ui/home/MainScreenNavPopup.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using namespace Testing;
using namespace testing;

/// Notes what the home screen tells it.
class NotedTab : public Screen {
public:
    // Keeps a reference, so the vector must not be null and has to outlive the tab.
    NotedTab(std::string id, std::vector<std::string>* notes) : Screen(std::move(id), TabTransition()), m_notes(*notes)
    {}

private:
    void OnShowing(const std::string& from) override { m_notes.push_back(Id() + " from " + from); }
    void OnShowAnimationFinish(const std::string&) override { m_notes.push_back(Id() + " is up"); }
    void OnHiding() override { m_notes.push_back(Id() + " hides"); }

    std::vector<std::string>& m_notes;
};

class HomeTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Play("home\nwait 0.5");
    }

    /// A second home screen, which shares the game's bars.
    MainScreen& BuildHomeOfNotedTabs()
    {
        std::vector<View> tabs;
        for (const char* id : {kLibraryTabId, kChallengeTabId, kMyWorksTabId})
            tabs.push_back(Make<NotedTab>(id, &m_notes).Named(id));
        // Initialize comes before the notes are cleared, so a test sees only what its own calls
        // cause.
        auto& home = Make<MainScreen>(tabs).BuildIn(UIManager::S()).Get<MainScreen>();
        home.Initialize();
        m_notes.clear();
        return home;
    }

    static bool IsSelected(std::string_view tab)
    {
        // Expects the navigation bar to exist, as it does once home has been played.
        const Node& bar = UIManager::S().GetPopup(eUIPopupClassName::MainScreenNav)->GetNode();
        return bar.Get<MainScreenNavPopup>().GetItemButton(tab)->Get<MainScreenNavButton>().IsSelected();
    }

    static bool IsTopBarUp() { return Sees("TopBarPopup/Content"); }
    static void Send(eUICommonMessage message, const Engine::Args& payload) { EventSystem::S().Send(message, payload); }

    std::vector<std::string> m_notes;
};

TEST_F(HomeTest, TheFirstTabComesUpAfterTheScreenAndTheOthersSlideInFromTheirSide)
{
    MainScreen& home = BuildHomeOfNotedTabs();
    home.Show("", false, false);
    // Showing the screen does not yet open a tab; the first one follows as time passes.
    EXPECT_EQ(home.GetCurrentSubScreenName(), "");
    RunFor(0.5f);
    EXPECT_THAT(std::exchange(m_notes, {}), ElementsAre("library from ", "library is up"));

    // The tabs stand in the order library, challenge, my works. Going from library to my works
    // brings it in from the right, x > 0, and going back to challenge from the left, x < 0.
    // Multiplying by the side lets one comparison serve both.
    const std::pair<std::string, float> moves[] = {{kMyWorksTabId, 1}, {kChallengeTabId, -1}};
    for (const auto& [id, side] : moves) {
        home.ShowSubScreen(id);
        // Checked before any time passes, while the tab is still at the start of its slide.
        EXPECT_GT(home.GetSubScreen(id)->RectT().AnchoredPosition().x * side, 0) << id;
        EXPECT_TRUE(IsSelected(id) && !IsSelected(kLibraryTabId)) << id;
        RunFor(0.5f);
    }

    m_notes.clear();
    // Neither the tab that is already open nor an unknown one may leave a note; the first note
    // comes from Hide. The screen then returns to the same tab.
    home.ShowSubScreen(kChallengeTabId);
    home.ShowSubScreen("bonus");
    home.Hide(false, false);
    RunFor(0.5f);
    EXPECT_FALSE(Sees("MainScreenNavPopup"));
    home.Show("GameScreen", true, false);
    RunFor(0.5f);
    EXPECT_THAT(m_notes, ElementsAre("challenge hides", "challenge from GameScreen", "challenge is up"));
}

TEST_F(HomeTest, TheNavigationBarComesBackAfterTheShortestAbsence)
{
    MainScreen::Current()->Hide(false, false);
    // A single frame passes, so the bar is asked back almost as soon as it was sent away.
    Tick();
    MainScreen::Current()->Show("", true, false);
    RunFor(1);
    EXPECT_TRUE(Sees("MainScreenNavPopup"));
}

TEST_F(HomeTest, RedDotsFollowTheirMessages)
{
    PlayHistory::hasPlayingLevelThree.Set(1);
    // The stored value alone does not light the dot; the message makes it look again.
    EXPECT_FALSE(Sees("ButtonMyWorks/Hint"));
    EventSystem::S().Send(eGameMessage::RefreshMyworkRedPoint);
    EXPECT_TRUE(Sees("ButtonMyWorks/Hint"));
}

TEST_F(HomeTest, TheTopBarMakesWayUntilTheLastCoveringPopupHasClosed)
{
    using enum eUICommonMessage;
    // Only messages with covers set count. The number of covering popups runs 0, 0, 1, 2, 2, 1, 0,
    // and the bar is up just when it is 0; the early close must not take it to -1.
    const struct {
        eUICommonMessage message;
        bool covers;
        bool isUpAfter;
    } steps[] = {
        {OpenPopup, false, true},
        {ClosePopup, true, true}, // One too many must not count against the next.
        {OpenPopup, true, false},
        {OpenPopup, true, false},
        {ClosePopup, false, false},
        {ClosePopup, true, false},
        {ClosePopup, true, true},
    };
    for (const auto& step : steps) {
        Send(step.message, {step.covers});
        EXPECT_EQ(IsTopBarUp(), step.isUpAfter) << "step " << &step - steps;
    }

    // A bar hidden on request stays hidden when a covering popup closes, until it is asked for
    // again.
    UIManager::S().HidePopup(eUIPopupClassName::TopBar, false);
    Send(OpenPopup, {true});
    RunFor(0.5f);
    Send(ClosePopup, {true});
    EXPECT_FALSE(IsTopBarUp());
    UIManager::S().ShowPopup(eUIPopupClassName::TopBar);
    RunFor(0.5f);
    EXPECT_TRUE(IsTopBarUp());
}

TEST_F(HomeTest, PaidCoinsFlyIntoTheTopBarWhichThenGoesAgain)
{
    const int before = DataManager::S().CoinNum();
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, 50, true);
    // The library's counter shows the new sum at once. The top bar later begins at the old sum and
    // counts up while the coins fly.
    EXPECT_EQ(TextAt("LibraryScreen/TextCoins"), std::to_string(before + 50));
    EXPECT_FALSE(Sees("TopBarPopup/TextCoins"));

    Send(eUICommonMessage::PlayAddCoinAction, {50});
    EXPECT_EQ(TextAt("TopBarPopup/TextCoins"), std::to_string(before));
    EXPECT_TRUE(RunUntil([&] { return TextAt("TopBarPopup/TextCoins") == std::to_string(before + 50); }, 3));
    RunFor(4);
    EXPECT_FALSE(Sees("TopBarPopup/TextCoins"));
}

TEST_F(HomeTest, ARewardWithCountersOfItsOwnSendsTheTopBarAway)
{
    Play("popup 37");
    EXPECT_FALSE(IsTopBarUp());
    UIManager::S().ClosePopup(eUIPopupClassName::CommonReward, true);
    EXPECT_TRUE(IsTopBarUp());
}

TEST_F(HomeTest, TheGeneralMessageShowsATermOrAnyTextOrCoins)
{
    // The input is a title, a text and a number of coins. A title that is not text becomes
    // Message, a known term is translated and an unknown one shown as it is. Coins bring the Claim
    // button and a title of their own, and an input with too few values is ignored as a whole.
    const struct {
        Engine::Args input;
        std::vector<std::string> shown;
    } cases[] = {
        {{std::string("Hello"), std::string("NavDaily"), 0}, {"Hello", "Daily", "", "OK"}},
        {{0, std::string("No such term"), 0}, {"Message", "No such term", "", "OK"}},
        {{std::string(), std::string(), 50}, {Term("Congratulations"), "", "#coin# +50", "Claim"}},
        {{std::string("Too few")}, {"Message", "", "", "OK"}},
    };
    for (const auto& each : cases) {
        UIManager::S().ShowPopup(eUIPopupClassName::Common, each.input);
        RunFor(0.3f);
        std::vector<std::string> shown;
        for (const std::string name : {"TextTitle", "TextContent", "TextPicCoins", "ButtonDone"})
            shown.push_back(TextAt("CommonPopup/" + name));
        EXPECT_EQ(shown, each.shown);
        // Closes the dialog so that the next case opens a fresh one.
        Play("tap CommonPopup/ButtonDone\nwait 0.3");
    }
}

TEST_F(HomeTest, OnlyAShareThatWentThroughIsRemembered)
{
    int refreshes = 0;
    EventSystem::S().Register(eUICommonMessage::RefreshFBMessengerIcon, this, [&] { ++refreshes; });
    // The count is not reset, so it must still be 0 after the failed share, even though a success
    // is reported after it. The share that went through brings it to 2.
    for (const bool succeeded : {false, true}) {
        UIManager::S().ShowFBMessageShare();
        EXPECT_TRUE(NimJni::IsPausedByApp());
        RynShare::S().eventMessengerShare(succeeded);
        RynShare::S().eventMessengerShare(true);
        EXPECT_EQ(refreshes, succeeded ? 2 : 0);
    }
}

TEST_F(HomeTest, TheTestLayoutsButtonBuildsTheSceneAfresh)
{
    const Engine::Ref<MainScreen> first = MainScreen::Current();
    UIManager::OnClickTestOpenPopButton();
    // The reference turns empty when the old screen is destroyed; only then can home be played in
    // the new scene.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    Play("home\nuntil LibraryScreen/LevelListItem");
}

TEST_F(HomeTest, StoredVisitsToTheChallengeAreReportedAtTheStart)
{
    // Stored before the restart, because the number is reported while the game starts.
    StoredInt{"QV_ENTER_CHALLENGE_SUB_SCREEN"}.Set(7);
    Restart();
    Play("home");
    EXPECT_THAT(TakeCalls(), Contains(AllOf(HasSubstr("2011"), HasSubstr("count"), HasSubstr("7"))));
}

TEST_F(HomeTest, TheBackKeyClosesADialogThatWasOpenBeforeTheBars)
{
    // The order matters: with the home screen hidden the dialog opens first, and the bars come
    // back after it. The back key must still reach the dialog, and must not bring up PausePopup.
    MainScreen::Current()->Hide(false, false);
    Play("wait 0.5\npopup 6");
    MainScreen::Current()->Show("", true, false);
    Play("wait 0.5\nback\nwait 0.5");
    EXPECT_FALSE(Sees("CommonPopup") || Sees("PausePopup"));
}

TEST_F(HomeTest, TheTestBuildShowsItsButtonAndCaptions)
{
    EXPECT_FALSE(Sees("ButtonTest") || Sees("TextDebug"));
    SwitchOn("test");
    // The switch is set before the restart, so the home screen is built with it on.
    Restart();
    Play("home\nwait 0.5");
    EXPECT_TRUE(Sees("ButtonTest"));
    // MatchesRegex has to match the whole caption, both of its lines.
    EXPECT_THAT(TextAt("TextDebug"), MatchesRegex("plain .*\n1-.*-21-\\[.*\\]-[0-9]+@1"));
}

} // namespace
} // namespace Palwick
