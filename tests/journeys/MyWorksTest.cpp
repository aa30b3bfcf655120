/*
 * Plays through the player's own pages: the works in progress and finished, the details pop-up of
 * a picture, the bag of frames and backgrounds, and the offer of a special picture. Tests bring a
 * picture to a state with Begin, Finish or OpenDetailsAsFinished, act through scripted taps, and
 * then compare buttons, coins and stored state. Many tap twice, press back or restart in the
 * middle of an action, to show that it is paid for once and leaves input free. Pop-ups are also
 * opened directly through UIManager where the way to them is not the subject.
 */
#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "content/updates/UpdateMgr.h"
#include "engine/assets/ZipArchive.h"
#include "engine/net/BundleDownload.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "framework/util/Utils.h"
#include "platform/services/KelPermissions.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "rewards/bag/BagItemBaseCell.h"
#include "rewards/bag/BagRules.h"
#include "rewards/bag/BagScreen.h"
#include "support/RewardTest.h"
#include "support/Samples.h"
#include "support/WebServer.h"
#include "ui/popups/UIManager.h"
#include "ui/widgets/effects/ShadeColor.h"
#include "ui/works/MyWorksScreen.h"

#include <filesystem>

using namespace Palwick;
using Status = BagItem::ItemStatus;

namespace {

class MyWorksTest : public Testing::RewardTest {
protected:
    static LevelInfoPtr Named(std::string_view name) { return LevelManager::S().GetLevelInfoByUniqueName(name); }
    static void SetCoins(int coins)
    {
        // Adds the difference, which may be negative: from 80 coins, a wish for 60 adds -20.
        DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, coins - Coins(), true);
    }

    void Begin(const std::string& name)
    {
        // Two regions are enough to put the picture among the works in progress, and going back
        // home leaves it there unfinished.
        Play("open " + name + "\npaint 2\nwait 1\ntap GameScreen/ButtonBack\nwait 2\nhome");
    }

    /// A new run starts at home, and without the rewards that follow a win.
    void Finish(const std::string& name)
    {
        Play("open " + name + "\npaint all\nwait 1");
        Restart();
        SettleAtHome();
    }

    void OpenWorks() { Play("tap ButtonMyWorks\nwait 1"); }
    void OpenDetails() { Play("tap MyWorksScreen/LevelListItem\nwait 2"); }

    /// It counts as finished, though no region of it was ever coloured.
    void OpenDetailsAsFinished(const std::string& name)
    {
        // Sets the flag in memory alone, so such a picture has no strokes to replay and no win
        // behind it.
        Named(name)->completed = true;
        UIManager::S().ShowPopup(eUIPopupClassName::SelectLevel, {Named(name), true});
        Play("wait 2");
    }

    static std::vector<std::string> Works(MyWorksScreen::Page page)
    {
        // Names in the page's own order, so that tests can check which work comes first.
        std::vector<std::string> names;
        for (const LevelInfoPtr& picture : Scene::S().FindComponent<MyWorksScreen>()->WorksOn(page))
            names.push_back(picture->UniqueName());
        return names;
    }

    /// The buttons of the details' row that show stand apart, as far from each other as from their neighbours, and
    /// centred on the pop-up.
    static void ExpectEvenRow()
    {
        std::vector<Rect> shown;
        for (const char* button : {"ButtonRestart", "ButtonDelete", "ButtonSavePicture", "ButtonSaveVideo"})
            if (Sees(std::string("SelectLevelPopup/") + button))
                shown.push_back(At(std::string("SelectLevelPopup/") + button).WorldRect());
        if (shown.empty()) return;
        // The list above names the buttons in a fixed order, which need not be their order on
        // screen.
        std::ranges::sort(shown, {}, &Rect::x);
        // A hundredth of a button, in the scene's units.
        const float near = shown[0].width / 100;
        // The first gap is the measure for the others. A single button skips the loop and is
        // checked just for being centred.
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_GT(shown[i].x, shown[i - 1].Max().x) << "button " << i << " overlaps the one before";
            EXPECT_NEAR(shown[i].x - shown[i - 1].x, shown[1].x - shown[0].x, near) << "button " << i;
        }
        EXPECT_NEAR((shown.front().x + shown.back().Max().x) / 2, At("SelectLevelPopup").WorldRect().Center().x, near);
    }

    /// The captions of the details' row of buttons.
    static std::string RowOfButtons()
    {
        std::string row;
        // Joined in this fixed order, with nothing for a hidden button: a picture that allows a
        // photo and a video gives "PhotoVideo".
        for (const char* button : {"ButtonRestart", "ButtonDelete", "ButtonSavePicture", "ButtonSaveVideo"})
            row += TextAt(std::string("SelectLevelPopup/") + button);
        return row;
    }

    void TapBagCell(int place)
    {
        auto& grid = At("BagPopup/ScrollRect").Get<UGridListView>();
        // Cells are told apart by where they stand, since they share one type. Renaming all of
        // them on each call also takes "Wanted" away from the cell of an earlier tap.
        for (BaseBagItem* cell : grid.GetNode().FindAllInTree<BaseBagItem>())
            cell->GetNode().SetName(
                cell->GetNode().AnchoredPosition() == grid.GetItemAnchorPos(place) ? "Wanted" : "Cell");
        Play("tap BagPopup/Wanted");
    }

    void OfferSpecial()
    {
        UIManager::S().ShowPopup(eUIPopupClassName::UnlockLevelPopup, {Named("special_1")});
        Play("wait 1");
    }

    static bool IsSpecialUnlocked() { return CardPickVersionBManager::S().IsUnlockedSpecialLevel(Named("special_1")); }
};

TEST_F(MyWorksTest, APictureInProgressIsContinuedRestartedAndDeleted)
{
    Play("home");
    Begin("plain");
    // Reads the save data afresh on each call, so it can be used before and after a restart of the
    // picture.
    const auto colored = [] { return Named("plain")->SaveData().coloredRegions.InOrder().size(); };
    OpenWorks();
    OpenDetails();
    EXPECT_FALSE(Sees("SelectLevelPopup/ButtonShare"));
    // Cancelling must change nothing; the two regions counted below show that the picture was not
    // deleted.
    Play("tap SelectLevelPopup/ButtonDelete\nwait 1\ntap ButtonCancel\nwait 1");
    Play("tap SelectLevelPopup/ButtonContinue\nuntil GameScreen/ButtonBack\nwait 3");
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Named("plain"));
    EXPECT_EQ(colored(), 2);

    Play("tap GameScreen/ButtonBack\nwait 3");
    OpenDetails();
    Play("tap ButtonRestart\nwait 1\ntap ButtonConfirm\nuntil GameScreen/ButtonBack\nwait 3");
    EXPECT_EQ(colored(), 0);

    // The restart left no coloured region, and a picture without one is not kept among the works,
    // so one is painted before the details are opened again.
    Play("paint 1\nwait 1\ntap GameScreen/ButtonBack\nwait 3");
    OpenDetails();
    Play("tap ButtonDelete\nwait 1\ntap ButtonConfirm\nwait 1");
    EXPECT_FALSE(GameManager::S().IsLevelPlaying(Named("plain")));
    Play("tap ButtonGoPaint\nwait 1\nuntil LibraryScreen/LevelListItem 1");
}

TEST_F(MyWorksTest, TheLatestWorkComesFirstOnItsPage)
{
    using enum MyWorksScreen::Page;
    using testing::ElementsAre;
    Play("home");
    Begin("pool_1");
    Begin("plain");
    // Two works in progress do not light the dot yet, but the third does.
    EXPECT_FALSE(DataManager::GetMyworksHasRedPoint());
    Begin("pool_2");
    EXPECT_TRUE(DataManager::GetMyworksHasRedPoint());
    EXPECT_THAT(Works(Playing), ElementsAre("pool_2", "plain", "pool_1"));

    // pool_2 is finished last, so it must lead the completed page, just as it led the other page
    // by being begun last.
    for (const std::string name : {"pool_1", "pool_2"}) {
        Play("open " + name);
        FinishPicture();
        ContinueHome();
        SettleAtHome();
    }
    // The first round checks the order held in memory, the second the order read back after a
    // restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Works(Playing), ElementsAre("plain"));
        EXPECT_THAT(Works(Completed), ElementsAre("pool_2", "pool_1"));
        Restart();
        SettleAtHome();
    }

    OpenWorks();
    EXPECT_FALSE(DataManager::GetMyworksHasRedPoint());
    Play("tap ButtonPageCompleted\nwait 0.3");
    OpenDetails();
    Play("tap ButtonDelete\nwait 0.4\ntap ButtonConfirm\nwait 0.4");
    EXPECT_THAT(Works(Completed), testing::SizeIs(1));
}

TEST_F(MyWorksTest, TheDetailsOfferOnlyWhatThePictureAllows)
{
    Quit();
    m_options.contentFolder = m_folder / "content";
    std::filesystem::copy(
        Testing::TestContentFolder(), m_options.contentFolder, std::filesystem::copy_options::recursive);
    // Without its level file, pool_1 can still offer a photo from its details, but no video.
    std::filesystem::remove(m_folder / "content/mirror/coloring/PellamorBundle/AssetBundles/Android/pool_1-game");
    Launch();
    Play("home");
    const auto rowFor = [this](const std::string& name) {
        UIManager::S().ShowPopup(eUIPopupClassName::SelectLevel, {Named(name), true});
        // The row is read after the back key and before ButtonClose, so it also shows that the key
        // leaves the pop-up open.
        Play("wait 2\nback");
        const std::string row = RowOfButtons();
        ExpectEvenRow();
        Play("tap SelectLevelPopup/ButtonClose\nwait 0.4");
        return row;
    };
    const std::string video = Utils::IsVideoRecordingSupported() ? "Video" : "";
    // Not begun and not finished, so there is nothing to restart, delete or save.
    EXPECT_EQ(rowFor("plain"), "");
    // Set after the first check, which needs plain unfinished.
    for (const char* name : {"plain", "challenge_1", "pool_1"})
        Named(name)->completed = true;
    EXPECT_EQ(rowFor("plain"), "RestartDeletePhoto" + video);
    EXPECT_EQ(rowFor("challenge_1"), "Photo" + video);
    EXPECT_EQ(rowFor("pool_1"), "RestartDeletePhoto") << "a video needs the level file";
}

TEST_F(MyWorksTest, AFinishedDownloadedPictureShowsWholeOfflineThoughTheListNamesANewerVersion)
{
    const std::string root = m_folder / "mirror";
    // The mirror is changed later on, so the server gets a copy of its own.
    std::filesystem::copy(Testing::TestContentFolder() + "/mirror", root, std::filesystem::copy_options::recursive);
    const std::string tree = root + "/coloring/PellamorBundle/AssetBundles/Android/";
    Testing::WebServer server({.root = root});
    const std::string base = server.Url("coloring/PellamorBundle/AssetBundles/");
    SetSetting("mirrors", Json::MakeObject({{"cloud", base}, {"cdn", base}}));
    Play("home");
    Finish("plain_mirror");

    // The mirror changes only this picture's version, and the game starts once online without opening it.
    const Engine::ZipArchive held(Files::Read(tree + "plain_mirror-game").value());
    // One more entry gives the archive other bytes, and so another hash, while the picture inside
    // stays the same.
    std::vector<Testing::ZipEntry> entries = {{"readme.txt", "a newer version"}};
    for (size_t i = 0; i < held.Entries().size(); ++i)
        entries.push_back({held.Entries()[i].name, held.Read(i)});
    const std::string newer = Testing::ZipOf(entries);
    Files::Write(tree + "plain_mirror-game", newer);
    const std::string version = Engine::BundleHash::Of(newer).Text();
    // Appended to the list rather than replacing a line in it, so the last line for a bundle is
    // the one that must count.
    Files::Write(
        tree + "versions.txt", Files::Read(tree + "versions.txt").value() + "\nplain_mirror-game," + version + "\n");
    Restart();
    SettleAtHome();
    // The list arrives in its own time. If the server stopped before that, the game would not know
    // of a newer version and the test would prove nothing.
    Driver().WaitUntil(
        [&] { return UpdateMgr::S().GetHashInfoOfAssetBundle("plain_mirror-game") == version; }, "the new list");

    // From here on nothing can be downloaded, so the picture has to come from the older file that
    // is already held.
    server.Stop();
    Restart();
    SettleAtHome();
    UIManager::S().ShowPopup(eUIPopupClassName::SelectLevel, {Named("plain_mirror"), true});
    Play("wait 2");
    // The video below depends on this file: a newer version in the list must not make the game
    // disown the one it has.
    EXPECT_TRUE(Named("plain_mirror")->FileData());
    const std::string video = Utils::IsVideoRecordingSupported() ? "Video" : "";
    EXPECT_EQ(RowOfButtons(), "RestartDeletePhoto" + video);
}

TEST_F(MyWorksTest, AFinishedPictureIsReplayedSavedAndShared)
{
    Play("home");
    Finish("plain");
    OpenWorks();
    Play("tap ButtonPageCompleted\nwait 1");
    OpenDetails();
    EXPECT_FALSE(Sees("SelectLevelPopup/ButtonContinue"));
    // Skip shows while the replay runs, and Replay takes its place at the end, so the order of the
    // two waits matters.
    Play("until SelectLevelPopup/ButtonSkip\nuntil SelectLevelPopup/ButtonReplay");

    Play("tap ButtonSavePicture\nuntil SelectLevelPopup/Notification");
    EXPECT_EQ(TextAt("SelectLevelPopup/Notification"), "Saved");
    Play("wait 3\ntap SelectLevelPopup/ButtonShare\nwait 1");
    // Saving goes to the album and sharing to the system. One call of each shows that neither
    // action set off the other.
    EXPECT_EQ(CallCount("shareViaOS"), 1);
    EXPECT_EQ(CallCount("shareViaAlbum"), 1);

    if (Utils::IsVideoRecordingSupported()) {
        Play("tap SelectLevelPopup/ButtonSaveVideo\nwait 0.3");
        // Input is held while the video is written, and the buttons must be back once the notice
        // appears.
        EXPECT_TRUE(UIManager::S().IsInputBlocked());
        Play("until SelectLevelPopup/Notification 120");
        EXPECT_EQ(TextAt("SelectLevelPopup/Notification"), "Saved");
        EXPECT_TRUE(Sees("ButtonDelete"));
    }
    Play("tap SelectLevelPopup/ButtonClose\nwait 1\ntap ButtonPagePlaying\nuntil CommonPopup 1");
}

TEST_F(MyWorksTest, AVideoOfNoStrokesThatCannotBeWrittenEndsAndSaysSo)
{
    if (!Utils::IsVideoRecordingSupported()) GTEST_SKIP();
    Play("home");
    OpenDetailsAsFinished("challenge_1");
    Play("wait 2");
    // With no strokes there is nothing to play, so neither button has a purpose.
    EXPECT_FALSE(Sees("ButtonSkip") || Sees("ButtonReplay"));

    // A plain file under the folder's name keeps the game from creating the folder, which makes
    // the writing fail.
    Files::Write(Files::DataPath("videos"), "in the way");
    // Neither the second tap nor the back key below may leave the pop-up stuck without a notice.
    TapTwice("ButtonSaveVideo");
    Play("back\nuntil SelectLevelPopup/Notification");
    EXPECT_EQ(TextAt("SelectLevelPopup/Notification"), "The video could not be saved.");
    // challenge_1 offers no restart or delete, so this is its full row, back after the failure.
    EXPECT_EQ(RowOfButtons(), "PhotoVideo");
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(MyWorksTest, ALateNoticeDoesNotGreetTheNextPicture)
{
    Play("home");
    OpenDetailsAsFinished("plain");
    SetAnswer("hasPermission", false);
    // The empty answer leaves the request open. The result is sent by hand further down, after the
    // pop-up has been closed.
    SetAnswer("requestPermissions", {});
    Play("tap ButtonSavePicture\ntap SelectLevelPopup/ButtonClose\nwait 0.5");
    SetAnswer("hasPermission", true);
    KelPermissions::S().eventResult({{KelPermissions::kWriteStorage, KelPermissions::kGranted}});
    // The photo is still saved once although its pop-up is gone; just the notice has nowhere to
    // appear.
    EXPECT_EQ(CallCount("shareViaAlbum"), 1);

    OpenDetailsAsFinished("gray");
    EXPECT_FALSE(Sees("SelectLevelPopup/Notification"));
}

TEST_F(MyWorksTest, PicturesThatTheCatalogueResetsLeaveThePage)
{
    Play("home");
    Begin("plain");
    OpenWorks();
    // Clears the strokes while the page is open, so the list must be rebuilt by the message and
    // not by opening the screen again.
    Named("plain")->SaveData().coloredRegions.Clear();
    EventSystem::S().Send(eGameMessage::MyWorksScreenRefreshAllData);
    Play("until ButtonGoPaint 1");
    EXPECT_THAT(Works(MyWorksScreen::Page::Playing), testing::IsEmpty());
}

TEST_F(MyWorksTest, ABoughtFrameAndAWonBackgroundShowAndSurviveARestart)
{
    Play("home");
    Begin("plain");
    SetCoins(60);
    DataManager::S().GetBagBackground(7)->SetStatus(Status::NewAvailable);
    OpenWorks();
    Play("tap ButtonBag\nwait 1");
    TapBagCell(4);
    // Falls into the reveal that the first tap began. Of the 60 coins, 20 are spent once, which
    // leaves 40.
    TapBagCell(4);
    Play("wait 4");
    EXPECT_EQ(Coins(), 40);

    // The next costs 50.
    TapBagCell(2);
    Play("until CoinShopPopup 1\nwait 1\nback\nwait 1");
    // The frame's choice is made before turning to the backgrounds, and both are looked for after
    // the restart.
    TapBagCell(1);
    Play("tap ButtonPageBackgrounds\nwait 1");
    TapBagCell(2);
    Play("until GetBagBackgroundPopup 1\nwait 1\ntap ButtonOk\nwait 1");
    // The background made available above is number 7 but stands at place 1, so a place in the
    // grid is not an item's index.
    TapBagCell(1);
    Play("tap BagPopup/ButtonClose\nwait 1");
    EXPECT_FALSE(Sees("ButtonBag/ImgNew"));

    Restart();
    Play("home");
    OpenWorks();
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(At("MyWorksScreen/ImageFrame").Get<ShadeColor>().TopColor(), ResMgr::S().GetGameFrameColor(3)->top);
    Ref<Texture> chosen;
    ResMgr::S().LoadBackground(7, {&Driver(), [&chosen](Ref<Texture> background) { chosen = background; }});
    // The background loads in its own time, and comparing before it has arrived would compare with
    // nothing.
    Driver().WaitUntil([&chosen] { return static_cast<bool>(chosen); }, "the background");
    EXPECT_EQ(At("MyWorksScreen/Background/Image").Get<Image>().GetTexture(), chosen);
}

TEST_F(MyWorksTest, ASlowBackgroundDoesNotReplaceALaterChoice)
{
    Play("home");
    OpenWorks();
    SelectBagItem(*DataManager::S().GetBagBackground(9));
    // Chosen with no frame between, while the first may still be loading. Whichever load ends
    // last, the second choice has to stay.
    SelectBagItem(*DataManager::S().GetBagBackground(2));
    Play("wait 2");
    const Ref<Texture> shown = At("MyWorksScreen/Background/Image").Get<Image>().GetTexture();
    ASSERT_TRUE(shown);
    ResMgr::S().LoadBackground(2, {&Driver(), [&shown](Ref<Texture> chosen) { EXPECT_EQ(shown, chosen); }});
}

TEST_F(MyWorksTest, TheBackKeyDuringARevealKeepsTheFrameAndFreesInput)
{
    Play("home");
    SetCoins(1000);
    OpenWorks();
    int owned = 1;
    // Moments from the very start of the reveal to late in it, so that the back key meets
    // different stages.
    for (const float moment : {0.0f, 0.7f, 1.7f, 2.4f, 2.8f}) {
        // Worked out before the purchase, because the price rises with it: the first frame takes
        // 1000 coins to 980, and the next, at 50, to 930.
        const int left = Coins() - DataManager::S().FrameCurPrice();
        Play("tap ButtonBag\nwait 0.4");
        TapBagCell(owned++);
        Driver().Wait(moment);
        Play("back\nhome\nwait 0.4");
        EXPECT_EQ(Coins(), left) << moment;
        // The bought frame must be owned although its reveal was cut short. After the tap on place
        // 1, owned is 2 and place 2 is the first still locked.
        EXPECT_EQ(FirstWithStatus(GetAllShowBagFrame(), Status::Locked), owned);
        EXPECT_TRUE(Sees("ButtonBag/ImgNew"));
    }
}

TEST_F(MyWorksTest, ABareCellReportsTheIndexOfItsItem)
{
    struct Cell : BagItemBaseCell {
        void OnClick(int index) override { tapped.push_back(index); }
        std::vector<int> tapped;
    };
    Play("home");
    auto& cell = Make<Cell>().Named("Bare").Size(100).BuildIn(UIManager::S().GetNode()).Get<Cell>();
    // The cell has no item yet, so this tap must report nothing; the list at the end holds the
    // second tap alone.
    Play("tap Bare");
    cell.bagItem = DataManager::S().GetBagBackground(4);
    Play("tap Bare");
    EXPECT_THAT(cell.tapped, testing::ElementsAre(4));
}

TEST_F(MyWorksTest, EveryItemHasItsArtAndTheBagGrowsByRows)
{
    Play("home");
    DataManager& data = DataManager::S();
    for (const BagItem* background : data.GetAllBagBackgrounds())
        EXPECT_TRUE(BaseBagItem::IconOf(*background)) << background->index;

    std::vector<size_t> shown;
    for (BagItem* frame : data.GetAllBagFrames()) {
        EXPECT_TRUE(BaseBagItem::IconOf(*frame) && ResMgr::S().GetGameFrame(frame->AssetsName()) &&
            ResMgr::S().GetGameFrameSmall(frame->IconResName()))
            << frame->index;
        frame->SetStatus(Status::Normal);
        // Counted after each frame becomes owned, so the list records how the bag grows.
        shown.push_back(GetAllShowBagFrame().size());
    }
    // Rows hold three: up to 3 owned frames show 9 places, the 4th opens a row and makes 12, the
    // 7th makes 15. The final 25 is no multiple of 3, so the growth stops at the last frame.
    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 7), (std::vector<size_t>{9, 9, 9, 12, 12, 12, 15}));
    EXPECT_EQ(shown.back(), 25);
}

TEST_F(MyWorksTest, TheBagScreenChargesAfterItsShowAndPointsToTheWorks)
{
    Play("home");
    SetCoins(30);
    Node& node = Make<BagScreen>().BuildIn(UIManager::S().GetNode());
    auto& screen = node.Get<BagScreen>();
    screen.Show("", false, true);
    screen.onClickBagItem(5, node);
    // The coins are not taken at the click but after the reveal, which the wait covers.
    EXPECT_EQ(Coins(), 30);
    Play("wait 4");
    EXPECT_EQ(Coins(), 10);

    // The same item again, now owned: this click selects it and costs nothing.
    screen.onClickBagItem(5, node);
    Play("wait 2");
    EXPECT_EQ(DataManager::S().GetSelectedBagFrame()->index, 5);
    EXPECT_TRUE(DataManager::mywoksHasNew.IsOn());
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(MyWorksTest, ASpecialPictureIsExplainedOnceAndPaidForOnce)
{
    Play("home");
    // One coin short of the price of 100, so the offer leads to the shop.
    SetCoins(99);
    OfferSpecial();
    Play("tap UnlockLevelPopup/ButtonClose\nwait 1\ntap ButtonJumpLibrary\nwait 1");
    EXPECT_FALSE(Sees("UnlockLevelPopup"));

    OfferSpecial();
    Play("tap ButtonInsuffincientCoins\nuntil CoinShopPopup 1\nwait 1\nback\nwait 1");
    SetCoins(250);
    // The second tap must not pay again: 250 less 100 is 150, while two payments would leave 50.
    Play("wait 0.1\ntap ButtonUnlock\ntap ButtonUnlock\nuntil GameScreen/ButtonBack");
    EXPECT_EQ(Coins(), 150);
    Restart();
    Play("home");
    EXPECT_TRUE(IsSpecialUnlocked());
}

TEST_F(MyWorksTest, TheBackKeyAfterAskingForTheVideoStillUnlocksThePicture)
{
    Play("home\nwait 5");
    OfferSpecial();
    // The back key comes between the request and the advertisement, and must neither cancel the
    // reward nor leave input blocked.
    Play("tap ButtonWatchVideo\nback\nuntil AdPlaceholder\nwait 5");
    EXPECT_TRUE(IsSpecialUnlocked());
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(MyWorksTest, OnlyAWatchedVideoUnlocksASpecialPicture)
{
    Play("home\nwait 5");
    const int coins = Coins();
    OfferSpecial();
    Play("tap ButtonWatchVideo");
    SkipVideo();
    EXPECT_FALSE(IsSpecialUnlocked());

    TapTwice("ButtonWatchVideo");
    Play("until GameScreen/ButtonBack");
    // One video was skipped and one watched, so the double tap asked for a single video.
    EXPECT_EQ(CallCount("showVideoOnly"), 2);
    EXPECT_TRUE(IsSpecialUnlocked());
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Named("special_1"));
    EXPECT_EQ(Coins(), coins);
}

} // namespace
