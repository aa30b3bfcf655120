#include "content/art/ResMgr.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "content/level/LevelInfo.h"
#include "drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "framework/util/Utils.h"
#include "play/controller/GameManager.h"
#include "player/DataManager.h"
#include "rewards/bag/BagRules.h"
#include "rewards/bag/BagScreen.h"
#include "support/GameTest.h"
#include "ui/popups/UIManager.h"
#include "ui/widgets/effects/ShadeColor.h"

using namespace Palwick;
using Status = BagItem::ItemStatus;

namespace {

class MyWorksTest : public Testing::GameTest {
protected:
    static LevelInfoPtr Named(std::string_view name) { return LevelManager::S().GetLevelInfoByUniqueName(name); }
    static int Coins() { return DataManager::S().CoinNum(); }
    static void SetCoins(int coins)
    {
        DataManager::S().AddCurrency(ConstData::eCurrencyId::Coin, coins - Coins(), true);
    }
    static Node& At(std::string_view path) { return *Drive::FindVisible(path).value().node; }

    void Begin(const std::string& name)
    {
        Play("open " + name + "\npaint 2\nwait 1\ntap GameScreen/ButtonBack\nwait 2\nhome");
    }

    /// A new run starts at home, and without the rewards that follow a win.
    void Finish(const std::string& name)
    {
        Play("open " + name + "\npaint all\nwait 1");
        Restart();
        Play("home\nwait 1");
        UIManager::S().ClosePopup(eUIPopupClassName::CommonReward, true);
        if (Sees("SevenDayCheckInPopup")) UIManager::S().ClosePopup(eUIPopupClassName::SevenDayCheckInPopup, true);
        Play("wait 1");
    }

    void OpenWorks() { Play("tap ButtonMyWorks\nwait 1"); }
    void OpenDetails() { Play("tap MyWorksScreen/LevelListItem\nwait 2"); }

    void TapBagCell(int place)
    {
        auto& grid = At("BagPopup/ScrollRect").Get<UGridListView>();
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
    const auto colored = [] { return Named("plain")->SaveData().coloredRegions.InOrder().size(); };
    OpenWorks();
    OpenDetails();
    EXPECT_FALSE(Sees("SelectLevelPopup/ButtonShare"));
    Play("tap SelectLevelPopup/ButtonDelete\nwait 1\ntap ButtonCancel\nwait 1");
    Play("tap SelectLevelPopup/ButtonContinue\nuntil GameScreen/ButtonBack\nwait 3");
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Named("plain"));
    EXPECT_EQ(colored(), 2);

    Play("tap GameScreen/ButtonBack\nwait 3");
    OpenDetails();
    Play("tap ButtonRestart\nwait 1\ntap ButtonConfirm\nuntil GameScreen/ButtonBack\nwait 3");
    EXPECT_EQ(colored(), 0);

    Play("paint 1\nwait 1\ntap GameScreen/ButtonBack\nwait 3");
    OpenDetails();
    Play("tap ButtonDelete\nwait 1\ntap ButtonConfirm\nwait 1");
    EXPECT_FALSE(GameManager::S().IsLevelPlaying(Named("plain")));
    Play("tap ButtonGoPaint\nwait 1\nuntil LibraryScreen/LevelListItem 1");
}

TEST_F(MyWorksTest, AFinishedPictureIsReplayedSavedAndShared)
{
    Play("home");
    Finish("plain");
    OpenWorks();
    Play("tap ButtonPageCompleted\nwait 1");
    OpenDetails();
    EXPECT_FALSE(Sees("SelectLevelPopup/ButtonContinue"));
    Play("until SelectLevelPopup/ButtonSkip\nuntil SelectLevelPopup/ButtonReplay");

    Play("tap ButtonSavePicture\nuntil SelectLevelPopup/Notification");
    EXPECT_EQ(TextAt("SelectLevelPopup/Notification"), "Saved");
    Play("wait 3\ntap SelectLevelPopup/ButtonShare\nwait 1");
    EXPECT_EQ(CallCount("shareViaOS"), 1);
    EXPECT_EQ(CallCount("shareViaAlbum"), 1);

    if (Utils::IsVideoRecordingSupported()) {
        Play("tap SelectLevelPopup/ButtonSaveVideo\nwait 0.3");
        EXPECT_TRUE(UIManager::S().IsInputBlocked());
        Play("until SelectLevelPopup/Notification 120");
        EXPECT_EQ(TextAt("SelectLevelPopup/Notification"), "Saved");
        EXPECT_TRUE(Sees("ButtonDelete"));
    }
    Play("tap SelectLevelPopup/ButtonClose\nwait 1\ntap ButtonPagePlaying\nuntil CommonPopup 1");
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
    TapBagCell(4);
    Play("wait 4");
    EXPECT_EQ(Coins(), 40);

    // The next costs 50.
    TapBagCell(2);
    Play("until CoinShopPopup 1\nwait 1\nback\nwait 1");
    TapBagCell(1);
    Play("tap ButtonPageBackgrounds\nwait 1");
    TapBagCell(2);
    Play("until GetBagBackgroundPopup 1\nwait 1\ntap ButtonOk\nwait 1");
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
    Driver().WaitUntil([&chosen] { return static_cast<bool>(chosen); }, "the background");
    EXPECT_EQ(At("MyWorksScreen/Background/Image").Get<Image>().GetTexture(), chosen);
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
        shown.push_back(ShownBagItems(data.GetAllBagFrameSort()).size());
    }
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
    EXPECT_EQ(Coins(), 30);
    Play("wait 4");
    EXPECT_EQ(Coins(), 10);

    screen.onClickBagItem(5, node);
    Play("wait 2");
    EXPECT_EQ(DataManager::S().GetSelectedBagFrame()->index, 5);
    EXPECT_TRUE(DataManager::mywoksHasNew.IsOn());
    EXPECT_FALSE(UIManager::S().IsInputBlocked());
}

TEST_F(MyWorksTest, ASpecialPictureIsExplainedOnceAndPaidForOnce)
{
    Play("home");
    SetCoins(99);
    OfferSpecial();
    Play("tap UnlockLevelPopup/ButtonClose\nwait 1\ntap ButtonJumpLibrary\nwait 1");
    EXPECT_FALSE(Sees("UnlockLevelPopup"));

    OfferSpecial();
    Play("tap ButtonInsuffincientCoins\nuntil CoinShopPopup 1\nwait 1\nback\nwait 1");
    SetCoins(250);
    Play("wait 0.1\ntap ButtonUnlock\ntap ButtonUnlock\nuntil GameScreen/ButtonBack");
    EXPECT_EQ(Coins(), 150);
    Restart();
    Play("home");
    EXPECT_TRUE(IsSpecialUnlocked());
}

TEST_F(MyWorksTest, OnlyAWatchedVideoUnlocksASpecialPicture)
{
    Play("home\nwait 5");
    const int coins = Coins();
    OfferSpecial();
    Play("tap ButtonWatchVideo\nuntil AdPlaceholder\nwait 0.5\ntap AdPlaceholder/ButtonClose\nwait 3");
    EXPECT_FALSE(IsSpecialUnlocked());

    Play("tap ButtonWatchVideo\nuntil GameScreen/ButtonBack");
    EXPECT_TRUE(IsSpecialUnlocked());
    EXPECT_EQ(GameManager::S().ActiveLevelInfo(), Named("special_1"));
    EXPECT_EQ(Coins(), coins);
}

} // namespace
