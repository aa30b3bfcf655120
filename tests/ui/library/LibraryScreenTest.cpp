/*
 * Drives the library screen inside the running game: its category tabs and their strip, the
 * growing list, the header's counters and shortcuts, and the cells with their thumbnails. Each
 * test starts from the home screen, which SetUp opens, and acts through scripted touches, direct
 * calls or events. Results are read from what can be seen, from the list of levels or from the
 * managers that the screen works with. The helpers look the screen and its list up anew at each
 * call, so they need the main screen to exist.
 */
#include "ui/library/LibraryScreen.h"

#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "content/updates/UpdateMgr.h"
#include "drive/Sight.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventSystem.h"
#include "framework/lists/UGridListView.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "ui/home/MainScreen.h"
#include "ui/library/cell/LevelListItem.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

using namespace Testing;
using namespace testing;

class LibraryTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Play("home\nwait 0.5");
    }

    static LibraryScreen& Library() { return *MainScreen::Current()->GetNode().FindInTree<LibraryScreen>(); }
    static Node& Content() { return Library().GetNode().FindInTree<UGridListView>()->Content(); }
    static LevelInfoPtr Level(std::string_view name) { return LevelManager::S().GetLevelInfoByUniqueName(name); }

    static std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        for (const LevelInfoPtr& level : Library().ListedLevels())
            names.push_back(level->UniqueName());
        return names;
    }

    /// The top-left one, given another picture.
    static LevelListItem& CellWith(std::string_view name)
    {
        // Reload turns an existing cell over to the new picture, so while the list stays put, a
        // reference from an earlier call shows the new picture too.
        LevelListItem& cell = *Content().FindInTree<LevelListItem>();
        cell.Reload(CategoryType::All, Level(name), ConstData::eMainSubScreenType::Library, 0);
        return cell;
    }

    static Engine::Ref<Texture> Thumbnail(const LevelListItem& cell)
    {
        const Node& icon = *cell.GetNode().FindChild("RawImageIcon");
        // A null result can mean that the icon is hidden, which the tests take for a thumbnail
        // that has not come yet.
        return icon.IsActive() ? icon.Get<Image>().GetTexture() : nullptr;
    }

    void ScrollTo(float y)
    {
        Content().SetAnchoredY(y);
        RunFor(0.2f);
    }

    void GrowTheList()
    {
        // The content's height is read afresh each turn, because reaching the bottom may have made
        // the list longer.
        for (int turn = 0; turn < 4; ++turn)
            ScrollTo(Content().Size().y - Library().RectT().Size().y);
    }
};

TEST_F(LibraryTest, ACategoryListsItsPicturesSaveThoseWhoseDayHasNotCome)
{
    const std::vector<std::string> all = Listed();
    Play("tap TabPlaces");
    EXPECT_THAT(Listed(), UnorderedElementsAre("plain_house", "gray_mirror", "pool_3", "pool_9"));
    EXPECT_FALSE(Sees("TextBottomRefreshInfo")) << "a category never grows";
    Play("wait 0.2\ntap TabAll");
    EXPECT_THAT(Listed(), IsSupersetOf(all));
    EXPECT_EQ(Listed().front(), "plain");
}

TEST_F(LibraryTest, OnlyTheAllTabAsksTheFeedForMore)
{
    Play("tap TabPlaces");
    const size_t fed = CardPickVersionBManager::S().GetFillLevelInfos().size();
    GrowTheList();
    EXPECT_EQ(CardPickVersionBManager::S().GetFillLevelInfos().size(), fed);

    Library().OnClickCategory(0, false);
    GrowTheList();
    EXPECT_GT(Listed().size(), fed);
}

TEST_F(LibraryTest, CompletedPicturesGoAtTheFirstRebuildAfterTheSwitch)
{
    LevelManager::S().LevelComplete(Level("plain_house")->ConfigId());
    EventSystem::S().Send(eGameMessage::SettingShowCompleteLevel, {0});
    // The switch alone leaves the list as it is; the change of tab rebuilds it and drops the
    // picture. Places would list plain_house too, so both tabs prove something, and the check for
    // emptiness keeps a blank list from passing.
    EXPECT_THAT(Listed(), Contains("plain_house"));
    for (const int tab : {1, 0}) {
        Library().OnClickCategory(tab, true);
        EXPECT_THAT(Listed(), AllOf(Not(IsEmpty()), Not(Contains("plain_house"))));
    }
}

TEST_F(LibraryTest, TheStripStaysAtTheTopAndTheFirstTabAtTheLeft)
{
    ScrollTo(150);
    EXPECT_TRUE(Sees("NormalCategoryParent/TabPlaces"));
    // Going to another tab and back near the top must leave the offset at 150, whereas a tab
    // tapped far down takes the list back to the top.
    Library().OnClickCategory(1, true);
    Library().OnClickCategory(0, true);
    RunFor(0.3f);
    EXPECT_EQ(Content().AnchoredPosition().y, 150);

    GrowTheList();
    EXPECT_TRUE(Sees("TopCategoryParent/TabPlaces"));
    EXPECT_FALSE(Sees("CategoryListItemHead"));
    Play("tap TabFlower\nwait 1");
    EXPECT_NEAR(Content().AnchoredPosition().y, 0, 1);
    EXPECT_TRUE(Sees("NormalCategoryParent/TabFlower"));

    // Once the strip has been dragged sideways, the All tab is reached through
    // CategoryListItemHead, which was not to be seen before.
    Play("drag 600 254 200 254 0.3\nwait 1\ntap CategoryListItemHead/TabAll");
    EXPECT_EQ(Library().ActiveCategory(), CategoryType::All);
}

TEST_F(LibraryTest, TheWayBackToTheTopShowsOnlyFarDownAndHeadingUp)
{
    // The list must first be long enough to hold an offset of 1900.
    GrowTheList();
    ScrollTo(0);
    // Going up from 1900 to 1800 brings the button. Turning down from 1600 to 1700 keeps it, and
    // going on to 1850 hides it. At 1400 it is gone although the list heads up, being too near the
    // top.
    const std::pair<float, bool> steps[] = {
        {1900, false}, {1800, true}, {1600, true}, {1700, true}, {1850, false}, {1700, true}, {1400, false}};
    for (const auto& [y, shows] : steps) {
        ScrollTo(y);
        EXPECT_EQ(Sees("LibraryScreen/ShowButton"), shows) << y;
    }
    ScrollTo(1900);
    ScrollTo(1800);
    Play("tap LibraryScreen/ShowButton\nwait 0.5");
    EXPECT_EQ(Content().AnchoredPosition().y, 0);
    EXPECT_FALSE(Sees("LibraryScreen/ShowButton"));

    ScrollTo(400);
    // Called directly, since 400 is too near the top for scrolling to bring the button up.
    Library().ActivateShowButton();
    Library().OnSlideUpClick();
    RunFor(0.3f);
    EXPECT_EQ(Content().AnchoredPosition().y, 0);
}

TEST_F(LibraryTest, NewPicturesAtTheTopAreShownAndInputComesBack)
{
    ScrollTo(400);
    EventSystem::S().Send(eGameMessage::LibraryHasNewTopIds);
    // Input is blocked while the list travels to the top, and must be given back once it is there.
    EXPECT_TRUE(UIManager::S().IsInputBlocked());
    RunFor(0.4f);
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
    EXPECT_EQ(Content().AnchoredPosition().y, 0);
}

TEST_F(LibraryTest, TheFirstUnrewardedPictureIsNeverASpecialOneAndMayComeFromTheAllTab)
{
    Play("tap TabFlower");
    ASSERT_THAT(Listed(), Contains("special_1"));
    // Leaves special_1 as the only unrewarded picture of this tab. It is passed over, and plain,
    // which heads the All tab, is marked as rewarded below, so the search must go on to
    // plain_house.
    for (const LevelInfoPtr& level : Library().ListedLevels())
        level->gotReward = level != Level("special_1");
    Level("plain")->gotReward = true;

    EventSystem::S().Send(eGameMessage::PlayUnrewardLibraryLevel);
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Level("plain_house"));
}

TEST_F(LibraryTest, TheHeaderFollowsThePlayersProgress)
{
    EXPECT_EQ(TextAt("LibraryScreen/TextLv"), "LV.1");
    EXPECT_EQ(TextAt("BtnDailyTask/Text"), "0/4");
    EXPECT_FALSE(Sees("BtnDailySign"));
    for (const int stars : {2, 3}) {
        StarBoxes::starNewCount.Set(stars);
        EventSystem::S().Send(eGameMessage::RefreshMainUIStarBox);
        EXPECT_EQ(TextAt("BtnStarBox/Text"), std::to_string(stars) + "/3");
        EXPECT_EQ(Sees("BtnStarBox/RedPoint"), stars == 3);
    }

    LevelManager::S().LevelComplete(1);
    LevelManager::S().LevelComplete(2);
    // Showing the screen again brings the header up to date with the two completed levels; before
    // them the sign-in button was missing.
    Library().Show("", false, true);
    Tick(2);
    EXPECT_EQ(TextAt("BtnDailySign/Text"), "0/7");

    const int coins = DataManager::S().CoinNum();
    // The loop above ended with three stars out of three, so the box can be opened.
    Play("tap BtnStarBox");
    EXPECT_EQ(StarBoxes::openStarBoxCount.Get(), 1);
    EXPECT_GT(DataManager::S().CoinNum(), coins);
}

TEST_F(LibraryTest, EachShortcutLeadsToItsFeature)
{
    const std::pair<std::string, std::string> shortcuts[] = {{"LevelBar", "TrophyLevelPopup"},
        {"TopCoinItem", "CoinShopPopup"}, {"BtnDailyTask", "DailyTaskPopup"}, {"BtnStarBox", "StarBoxDisplayPopup"}};
    for (const auto& [button, popup] : shortcuts) {
        Play("tap LibraryScreen/" + button + "\nwait 0.5");
        EXPECT_TRUE(Sees(popup)) << button;
        Play("back\nwait 0.5");
    }
    Play("tap BtnChallenge");
    EXPECT_EQ(MainScreen::Current()->GetCurrentSubScreenName(), kChallengeTabId);
    LibraryScreen::OnClickCoinShop();
    Play("until CoinShopPopup 1");
}

TEST_F(LibraryTest, PromotionsAreFetchedFromTheFifthWinAndTheirListOnlyOnce)
{
    // Wins, then the calls of each kind counted since the start, not per round: at six wins the
    // list still stands at one call while the banner has reached two.
    for (const auto& [wins, lists, banners] : {std::array{4, 0, 0}, {5, 1, 1}, {6, 1, 2}}) {
        DataManager::totalWinCount.Set(wins);
        Library().Show("", false, true);
        Tick(2);
        EXPECT_EQ(CallCount("cacheMore"), lists) << wins;
        EXPECT_EQ(CallCount("cacheBanner"), banners) << wins;
    }
}

TEST_F(LibraryTest, ATapOpensAPictureUnlessItIsLockedOrForgotten)
{
    Tap(CellWith("plain_house"));
    // Sent right after the tap, before the picture has opened, this makes the tap come to nothing.
    EventSystem::S().Send(eGameMessage::LevelIconInit);
    RunFor(0.2f);
    EXPECT_FALSE(GameManager::S().ActiveLevelInfo());

    Tap(CellWith("special_1"));
    RunFor(0.5f);
    EXPECT_FALSE(GameManager::S().ActiveLevelInfo());
    EXPECT_NE(CardPickVersionBManager::S().UserEnterId(), Level("special_1")->ConfigId());
    // The tap on the locked picture brought up this pop-up, which has to go before the cell is
    // tapped again.
    UIManager::S().ClosePopup(eUIPopupClassName::UnlockLevelPopup, true);
    RunFor(0.5f);

    Tap(CellWith("plain_house"));
    RunFor(0.1f);
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Level("plain_house"));
    EXPECT_EQ(CardPickVersionBManager::S().UserEnterId(), Level("plain_house")->ConfigId());
}

TEST_F(LibraryTest, TheUnlockPopUpHasAPixelOfTheThumbnailForEachThatItShows)
{
    // Progress as the colouring screen captures it: more pixels than any place shows.
    const LevelInfoPtr special = Level("special_1");
    special->SaveData().coloredRegions.Add(0);
    ResMgr::S().SaveLevelTextureToDevice(special, std::make_unique<Texture>(Bitmap({1200, 1200})));
    UIManager::S().ShowPopup(eUIPopupClassName::UnlockLevelPopup, {special});
    ASSERT_TRUE(RunUntil([] { return Sees("UnlockLevelPopup/RawImage"); }));
    RunFor(0.5f);
    const std::optional<Drive::VisibleNode> shown = Drive::FindVisible("UnlockLevelPopup/RawImage");
    ASSERT_TRUE(shown);
    const Engine::Ref<Texture> thumbnail = shown->node->Get<Image>().GetTexture();
    ASSERT_TRUE(thumbnail);
    // The added pixel allows for rounding: a width of 299 passes for a place 300 wide, 298 does
    // not.
    EXPECT_GE(thumbnail->Width() + 1, shown->rect.width)
        << "a thumbnail stretched over more pixels than it has is soft";
}

TEST_F(LibraryTest, ALateThumbnailNeverLandsOnAnotherPicture)
{
    ASSERT_FALSE(Thumbnail(CellWith("recommended_1")));
    // Forgetting the picture leaves its request standing.
    EventSystem::S().Send(eGameMessage::LevelIconInit);
    // The cell takes another picture while the first one's request is under way. When that
    // thumbnail arrives, the cell must still show the one of gray.
    const LevelListItem& cell = CellWith("gray");
    ASSERT_TRUE(RunUntil([] { return bool(Level("recommended_1")->levelIcon); }));
    ASSERT_TRUE(Thumbnail(cell));
    EXPECT_EQ(Thumbnail(cell), Level("gray")->levelIcon);
}

TEST_F(LibraryTest, AThumbnailWhoseDownloadWasDroppedIsAskedForAgain)
{
    const LevelListItem& cell = CellWith("recommended_1");
    ASSERT_TRUE(UpdateMgr::S().GetAssetBundleIsLoading("recommended_1-icon"));
    // Drops the download that the cell is waiting for. The cell is not reloaded after this, so the
    // thumbnail must be asked for again without it.
    UpdateMgr::S().CancelAllBundleUpdate("");
    RunFor(0.5f);
    ASSERT_FALSE(Thumbnail(cell));
    EXPECT_TRUE(RunUntil([&] { return bool(Thumbnail(cell)); }));
}

} // namespace
} // namespace Palwick
