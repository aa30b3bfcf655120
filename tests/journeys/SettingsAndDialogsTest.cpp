/*
 * Plays scripted visits to the settings, the language list, the guides and a number of dialogs,
 * then checks what they leave behind: coins, stored preferences, platform calls, opened links and
 * the shape of the scene. Tests on the fixture hand Play a script with one command per line and
 * read the outcome from singletons such as DataManager and UIManager. Steps build on each other,
 * so the balance or popup left by one is where the next begins. LanguageRows is tested apart, on
 * plain data without the fixture.
 */
#include "content/catalogue/LevelManager.h"
#include "drive/Sight.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "framework/time/Timer.h"
#include "player/DataManager.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "ui/dialogs/MoreGameCell.h"
#include "ui/guide/GuideMgr.h"
#include "ui/guide/GuidePopup.h"
#include "ui/kit/Switch.h"
#include "ui/popups/UIManager.h"
#include "ui/settings/LanguageRows.h"
#include "ui/settings/LanguageTableCell.h"
#include "ui/widgets/controls/OpenLinkButton.h"
#include "ui/widgets/controls/ToggleSlider.h"

#include <gmock/gmock.h>

namespace Palwick {
namespace {

using Number = eUIPopupClassName;
using Languages = TaskLanguageSetting::LanguagesGroup;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsAndDialogs : public Testing::GameTest {
protected:
    static int Coins() { return DataManager::S().CoinNum(); }
    // The popup must be open: GetPopup gives a false value for a closed one, and the result is
    // used here without a check.
    static Node& NodeOf(Number number) { return UIManager::S().GetPopup(number)->GetNode(); }
    static Node& OnTop(const View& view) { return view.Sorted(Layer::PopupLayer, 100).BuildIn(UIManager::S()); }

    // Searches root by root, because the scene is a list of separate trees. The language test
    // calls it with Component to count the components found in the scene.
    template <class T>
    static std::vector<T*> AllInScene()
    {
        std::vector<T*> all;
        for (const Node* root : Scene::S().Roots())
            std::ranges::copy(root->FindAllInTree<T>(), std::back_inserter(all));
        return all;
    }

    // Needs the pause dialog to be open and its video button visible. A failed ASSERT leaves only
    // this helper, so the calling test still runs its own checks afterwards.
    void WatchVideo()
    {
        // Nobody taps the placeholder's close button here. The video counts as watched because the
        // placeholder goes away by itself; closing it early earns nothing.
        Play("tap ButtonWatchVideo\nuntil AdPlaceholder 3");
        ASSERT_TRUE(RunUntil([] { return !Sees("AdPlaceholder"); }));
        RunFor(0.6f);
    }
};

TEST_F(SettingsAndDialogs, ThePauseDialogPaysOnceAndOnlyForAWatchedVideo)
{
    Play("home\nwait 1");
    const int before = Coins();
    Play("back\nwait 0.5\ntap ButtonWatchVideo\nuntil AdPlaceholder 3\ntap AdPlaceholder/ButtonClose\nwait 1");
    EXPECT_FALSE(Sees("WatchPopup"));

    WatchVideo();
    // Watching alone leaves the balance as it was. The coins arrive when the dialog closes.
    EXPECT_EQ(Coins(), before);
    // Taken before the closing tap, while the popup can still be looked up. Emitting clicked
    // directly afterwards stands for a second press during the closing, and must not pay another
    // 100.
    Button& claim = *NodeOf(Number::Pause).FindAllInTree<Button>().back();
    Play("tap PausePopup/ButtonClose");
    claim.clicked();
    Play("wait 3");
    EXPECT_EQ(Coins(), before + 100);

    Play("back\nwait 0.5");
    WatchVideo();
    Play("back\nwait 3");
    EXPECT_EQ(Coins(), before + 200) << "the back key keeps what was earned";

    Play("back\nwait 0.5");
    // Switched off while the dialog is already open, so the tap itself has to notice that no video
    // can come. The balance stays at the 200 earned by the two watched videos.
    SetSetting("ads.video", false);
    Play("tap ButtonWatchVideo\nuntil WatchFailed 2\ntap PausePopup/ButtonClose\nwait 3");
    EXPECT_EQ(Coins(), before + 200);

    Play("back\nwait 0.5\ntap ButtonQuit");
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(SettingsAndDialogs, ComingBackShowsAnInterstitialOnceAMinuteAndNeverAfterAVideo)
{
    SetSetting("ads.interstitial", true);
    Play("home");
    DataManager::totalWinCount.Set(50);
    // Looks for the ad 2 seconds after the tap, then waits 3 more so that a placeholder still on
    // screen is gone before the next step.
    const auto isAdShownOnLeaving = [this](const std::string& button) {
        Play("tap PausePopup/" + button + "\n wait 2");
        const bool isShown = Sees("AdPlaceholder");
        Play("wait 3");
        return isShown;
    };

    Play("background 600 \n wait 0.5");
    EXPECT_FALSE(Sees("ButtonQuit"));
    EXPECT_TRUE(isAdShownOnLeaving("ButtonStart"));
    // With the waits between, the last ad is about 50 seconds old at this return, which is under a
    // minute. The next absence of 45 seconds makes it about 100, and an ad may show again.
    Play("background 45 \n wait 0.5");
    EXPECT_FALSE(isAdShownOnLeaving("ButtonStart"));
    Play("background 45 \n wait 0.5");
    EXPECT_TRUE(isAdShownOnLeaving("ButtonStart"));

    Play("background 600 \n wait 0.5");
    // Ten minutes away would be enough for an ad, as the first return showed, but the video
    // watched in this dialog takes its place.
    WatchVideo();
    EXPECT_FALSE(isAdShownOnLeaving("ButtonClose"));
    Play("clock 2026-03-10 14:00 \n back \n wait 0.5");
    EXPECT_FALSE(isAdShownOnLeaving("ButtonQuitStart"));
}

TEST_F(SettingsAndDialogs, OnlyTheFirstStarCounts)
{
    Play("home\npopup 9\ntap ButtonStar2\nwait 0.5\ntap ButtonStar5\nwait 0.5");
    // The first tap fixes the rating at two. Had the later tap on the fifth star counted, the
    // third star would be lit as well.
    EXPECT_TRUE(Sees("ButtonStar2/Image"));
    EXPECT_FALSE(Sees("ButtonStar3/Image"));
    EXPECT_EQ(TextAt("RatePopup/ButtonDone"), Term("Go to Store"));
    Play("tap RatePopup/ButtonDone");
    EXPECT_EQ(CallCount("gotoRateApp"), 1);
    EXPECT_EQ(DataManager::ratePopupCount.Get(), 1);
}

TEST_F(SettingsAndDialogs, OtherGamesStandTwoToARowAndOpenTheStore)
{
    SetAnswer("hasMore", true);
    // Of the three games only the last has an icon file that exists: the first names none and the
    // second points to a missing path. Both must still get a cell, with the image left inactive.
    const std::string icon = m_folder / "an icon.png";
    Files::Write(icon, Bitmap({8, 8}, {255, 0, 0, 255}).EncodePng());
    SetAnswer("getMoreGames",
        R"([{"name":"One"},{"name":"Two","c_native_img_url":"/absent.png"},{"name":"Three","c_native_img_url":")" +
            icon + R"("}])");
    Play("home\npopup 31\nwait 1.5");
    std::vector<float> places;
    for (const Button* button : NodeOf(Number::MoreGame).FindAllInTree<Button>())
        if (button->GetNode().Name() == "ButtonOpen") places.push_back(button->GetNode().Parent()->LocalPosition().x);
    // The x positions of the cells in list order: left, right, then left again, so the third game
    // begins a second row.
    EXPECT_THAT(places, ElementsAre(-150, 150, -150));
    std::vector<bool> hasIcon;
    for (const MoreGameCell* cell : NodeOf(Number::MoreGame).FindAllInTree<MoreGameCell>())
        hasIcon.push_back(cell->GetNode().FindChild("ImageIcon")->IsActive());
    EXPECT_THAT(hasIcon, ElementsAre(false, false, true));
    // Each cell has the same name, and the tap lands on the first of them, hence the report about
    // "One".
    Play("tap MoreGameCell/ButtonOpen");
    EXPECT_THAT(CallTexts("onMoreItemDidClick"), ElementsAre(HasSubstr("One")));
}

TEST_F(SettingsAndDialogs, EachSwitchFlipsItsPreference)
{
    Play("home\npopup 3");
    std::vector<int> announced;
    // The -1 stands in for a message without a value, so an empty payload would show up in the
    // list instead of passing for 0.
    EventSystem::S().Register(eGameMessage::SettingShowCompleteLevel, this,
        [&](const Args& payload) { announced.push_back(payload.GetOr(0, -1)); });
    // The stored number does not always follow the look of the switch. ButtonComplete looks off at
    // first, and the tap that turns it on stores 0; ButtonColorFilling also starts off, but
    // turning it on stores 1. The second tap must store the opposite, 1 - flipped.
    const struct {
        std::string button;
        std::string key;
        int flipped;
        bool isOnAtFirst;
    } switches[] = {{"ButtonComplete", "QV_SHOWCOMPLETELEVEL", 0, false},
        {"ButtonColorFilling", "QV_SHOW_COLOR_FILLING", 1, false}, {"ButtonProgress", "QV_SHOW_PROGRESS", 0, false},
        {"ButtonBGMCtrl", "QV_ENABLE_BGM", 0, true}};
    for (const auto& [button, key, flipped, isOnAtFirst] : switches) {
        SCOPED_TRACE(key);
        const Switch& look = *Drive::FindVisible(button).value().node->FindInTree<Switch>();
        EXPECT_EQ(look.IsOn(), isOnAtFirst);
        Play("tap " + button);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(Preferences::GetInt(key, -1), flipped);
        EXPECT_NE(look.IsOn(), isOnAtFirst);
        Play("tap " + button);
        EXPECT_EQ(Preferences::GetInt(key, -1), 1 - flipped);
    }
    // Only the first switch sends this message, once for each of its two taps and with the value
    // just stored.
    EXPECT_THAT(announced, ElementsAre(0, 1));
    EXPECT_FALSE(Sees("ButtonShowRate"));
}

TEST_F(SettingsAndDialogs, FeedbackReportsTheTickedReasonsAndThanks)
{
    // The second tap on Reason2 unticks it, which leaves no reason ticked and therefore no submit
    // button.
    Play("home\npopup 3\ntap ButtonShowContact\nwait 0.5\ntap Reason2\ntap Reason2");
    EXPECT_FALSE(Sees("ButtonSubmit"));
    Play("tap Reason9\ntap Reason1\ntap Reason2");
    // Drops the calls gathered so far, so that the next check sees only what submitting causes.
    TakeCalls();
    Play("tap ButtonSubmit\nwait 1");
    // Reasons are reported from zero and in ascending order, whatever the order of the taps: 9, 1,
    // 2 becomes 0,1,8.
    EXPECT_THAT(TakeCalls(), testing::Contains(HasSubstr("0,1,8")));
    // Input stays blocked while the thanks are up. Two seconds later both the block and the popup
    // must be gone.
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    Play("wait 2");
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    EXPECT_FALSE(UIManager::S().GetPopup(Number::Feedback));
}

TEST_F(SettingsAndDialogs, TheSettingsLeadToThePrivacyPageAndTheMailAndEveryCrossCloses)
{
    Play("home\npopup 3\ntap ButtonPrivacyPolicy\nuntil PrivacyPage 2\ntap PrivacyPage/ButtonClose\nwait 0.5");
    Play("tap ButtonShowContact\nwait 0.5\ntap ButtonMail");
    EXPECT_THAT(m_openedLinks, testing::Contains(testing::StartsWith("mailto:")));

    Play("tap FeedbackPopup/ButtonClose\nwait 0.5\ntap ButtonLanguage\nwait 0.5");
    Play("tap LanguagePopup/ButtonClose\nwait 0.5\ntap SettingPopup/ButtonClose\nwait 0.5");
    for (const Number number : {Number::Feedback, Number::Language, Number::Setting})
        EXPECT_FALSE(UIManager::S().GetPopup(number));
}

TEST(LanguageRows, TheSecondRowIsAnOrdinaryChoiceWithoutACurrentLanguage)
{
    // Without a Current group the list has a single heading at row 0, so row 1 is a language to
    // choose, not the one in use. Nothing counts as new until it is selected.
    TaskLanguageSetting::LanguagesInfo groups{{Languages::Other, {{"German", "Deutsch"}, {"Dutch", "Nederlands"}}}};
    LanguageRows rows(groups);
    EXPECT_FALSE(rows.NewLanguage());
    rows.Select(1);
    EXPECT_EQ(rows.NewLanguage().value().languageEnName, "German");

    groups[Languages::Current] = {{"English", "English"}};
    rows = LanguageRows(groups);
    std::vector<std::string> names;
    for (const LanguageRows::Cell& cell : rows.Cells())
        names.push_back(cell.name);
    // Row 0 is a heading, 1 the current language, 2 the second heading, and 3 the first real
    // choice; a nameless row stands between two choices. Row 1 starts selected but is no new
    // language.
    EXPECT_THAT(names, ElementsAre("LanguageLabel1", "English", "LanguageLabel3", "Deutsch", "", "Nederlands"));
    EXPECT_TRUE(rows.IsSelected(1));
    EXPECT_FALSE(rows.NewLanguage());
}

TEST_F(SettingsAndDialogs, TenChangesOfLanguageLoseAndLeakNothing)
{
    // Counts by kind what a reload could leave behind. Names as keys let a failed comparison show
    // which count has drifted.
    const auto census = [] {
        return std::map<std::string, int>{{"components", static_cast<int>(AllInScene<Component>().size())},
            {"textures", Texture::LiveCount()}, {"timers", Timer::S().PendingCount()},
            {"tweens", Tweens::ActiveCount()}, {"bus listeners", EventSystem::S().ListenerCount()},
            {"frame listeners", App().polling.Count() + App().animating.Count() + App().frameEnded.Count()},
            {"other listeners",
                App().pauseChanged.Count() + App().lowMemory.Count() + Localization::S().languageChanged.Count()}};
    };
    // The first language below the current one: Spanish and English by turns.
    const auto chooseNextLanguage = [this] {
        // Index 3 is the first choice after a heading, the current language and a second heading.
        for (LanguageTableCell* cell : NodeOf(Number::Language).FindAllInTree<LanguageTableCell>())
            if (cell->Index() == 3) Testing::Tap(*cell);
        Play("wait 0.5");
    };
    // Starts one picture and adds an odd sum of coins, so that progress lost in a reload would
    // show in the works list or the balance.
    Play("home \n open program \n paint 3 \n tap GameScreen/ButtonBack \n wait 2 \n home");
    DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, 123, false);
    const int coins = Coins();

    std::vector<std::map<std::string, int>> censuses;
    for (int change = 0; change < 10; ++change) {
        Play("wait 3\npopup 3\ntap ButtonLanguage\nwait 0.5");
        const std::string language = Localization::S().CurrentLanguage();
        chooseNextLanguage();
        // Counted at the same point of each pass, with the language list still open and before
        // ButtonOK reloads the game.
        censuses.push_back(census());

        bool hasTimerSurvived = false;
        // Due half a second after the tap on ButtonOK. The change of language has to discard it;
        // if it survived, it would fire during the waits below.
        Timer::S().Post2Scale({this, [&] { hasTimerSurvived = true; }}, 0.5f);
        Play("tap ButtonOK\nwait 0.5");
        // Read while the loading screen is still up, so the new language must be in force before
        // the reload ends.
        EXPECT_EQ(TextAt("LoadingTransition/Content/TextTagline"), Term("Tagline"))
            << "the tagline of the new language";
        Play("wait 0.5\nhome");
        ASSERT_NE(Localization::S().CurrentLanguage(), language);
        ASSERT_FALSE(hasTimerSurvived);
        EXPECT_EQ(TextAt("ButtonMyWorks"), change % 2 == 0 ? "Mis obras" : "My works");
        EXPECT_FALSE(Sees("SettingPopup"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(LevelManager::S().GetMyWorksPlayingLevelInfo().size(), 1u);
    }
    // Both passes are odd, so both counts were taken in Spanish with English chosen. Six changes
    // lie between them, and anything leaked by each change would make them differ.
    EXPECT_EQ(censuses[9], censuses[3]);

    // Ten changes have led back to English, so the next choice is Spanish. Restarting right after
    // ButtonOK shows that the choice is stored at once.
    Play("wait 3\npopup 16");
    chooseNextLanguage();
    Play("tap ButtonOK");
    Restart();
    EXPECT_EQ(Localization::S().CurrentLanguage(), "Spanish");
}

TEST_F(SettingsAndDialogs, AGuideLiftsItsTargetAfterTheDelayAndPutsItBack)
{
    Play("home");
    int taps = 0;
    // The target stands between two siblings, so putting it back at the end of the row would be
    // noticed.
    Node& row = Box(Box(), Box().Size(100).OnClick(this, [&] { ++taps; }), Box()).Fill().BuildIn(UIManager::S());
    // Held by reference because the guide moves the node to another parent, and meanwhile
    // row.Child(1) would not find it.
    const Ref<Node> target = row.Child(1);
    const auto guide = ConstData::eForceGuides::GameUseBrush;
    GuideMgr::S().ProcessForceGuides(guide, target, true, 100, 0);
    RunFor(0.2f);
    EXPECT_FALSE(UIManager::S().GetPopup(Number::Guide)) << "no guide is needed";

    // Opens the popup directly, past the check in ProcessForceGuides that has just declined to
    // show it. The 0.5 is the delay before the lift; a tap within that time does not reach the
    // target.
    UIManager::S().ShowPopup(Number::Guide, {guide, target, true, 100, 0.5f, 0.0f, 0.0f});
    Testing::Tap(target);
    EXPECT_EQ(taps, 0);
    RunFor(0.6f);
    EXPECT_EQ(target->Parent(), &NodeOf(Number::Guide));
    Testing::Tap(target);
    RunFor(0.5f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(&row.Child(1), target.Get());
    EXPECT_FALSE(UIManager::S().GetPopup(Number::Guide));
}

TEST_F(SettingsAndDialogs, APlainGuidePulsesItsTargetAndLeavesItsRowAsItWas)
{
    Play("home");
    // Both boxes grow to share the row. If the target left without something to keep its place,
    // the neighbour would spread and its rectangle would change.
    Node& row = Row(0, Box().Size(100).Grow().BlocksTouches(), Box().Grow()).Fill().BuildIn(UIManager::S());
    const Ref<Node> target = row.Child(0);
    const Ref<Node> neighbour = row.Child(1);
    Tick();
    const auto rects = [&] { return std::pair(target->WorldRect(), neighbour->WorldRect()); };
    const auto before = rects();

    // The delay of 9 seconds is longer than the test runs, so the call to SetGuideTarget below is
    // what starts the pulse.
    UIManager::S().ShowPopup(
        Number::Guide, {ConstData::eForceGuides::OpenStarBox, target, true, 100, 9.0f, 0.0f, 0.0f});
    RunFor(0.5f);
    NodeOf(Number::Guide).Get<GuidePopup>().SetGuideTarget({.node = target, .fingerOffset = {}}, true, true);
    RunFor(0.5f);
    EXPECT_NEAR(target->Scale().x, 1.1f, 0.01f);
    EXPECT_EQ(rects().second, before.second);
    Testing::Tap(target);
    RunFor(1);
    // The target's rectangle is back to its old size once the guide ends, and the child count
    // shows that nothing extra stays in the row.
    EXPECT_EQ(rects(), before);
    EXPECT_EQ(row.ChildCount(), 2);
    EXPECT_FALSE(UIManager::S().GetPopup(Number::Guide));
}

TEST_F(SettingsAndDialogs, ThePullDownTipGivesInputBackOnceItStands)
{
    Play("home");
    // The input block is handed over with the popup, which has to release it once it stands.
    // Otherwise the tap on its close button below would have no effect.
    UIManager::S().ShowPopup(Number::PullDownRefrehTipPopup, {}, {}, InputBlock());
    Tick(2);
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    Play("wait 0.5 \n tap PullDownRefrehTipPopup/ButtonClose \n wait 0.5");
    EXPECT_FALSE(Sees("PullDownRefrehTipPopup"));
}

TEST_F(SettingsAndDialogs, ASlideSwitchTakesTheSideWhereItIsLetGo)
{
    Play("home");
    Node& track = OnTop(Box().Size(200, 80).BlocksTouches());
    ToggleSlider& slider = track.Add<ToggleSlider>();
    slider.handle = track.AddChild();
    slider.handleSlideArea = track;
    slider.handleAnimSpeed = 0.1f;
    slider.handleFollowsMouse = true;
    Tick(2);
    // The slider begins switched on, with the handle at half the track's width of 200 to the right
    // of the middle.
    EXPECT_EQ(slider.handle->AnchoredPosition().x, 100);

    const Vec2 middle = Testing::ScreenPositionOf(track);
    // Let go only 30 left of the middle, not at the end. The side decides, and the handle then
    // travels the rest of the way to -100.
    Testing::Drag(middle + Vec2{60, 0}, middle - Vec2{30, 0});
    RunFor(0.3f);
    EXPECT_FALSE(slider.IsOn());
    EXPECT_EQ(slider.handle->AnchoredPosition().x, -100);
}

TEST_F(SettingsAndDialogs, ALinkButtonOpensItsLink)
{
    Play("home");
    Node& button = OnTop(Box().Size(100).With<OpenLinkButton>("https://pellamor.example/"));
    Tick(2);
    Testing::Tap(button);
    // ElementsAre also demands that one tap opens the link exactly once.
    EXPECT_THAT(m_openedLinks, ElementsAre("https://pellamor.example/"));
}

} // namespace
} // namespace Palwick
