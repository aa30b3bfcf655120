/*
 * Tests how native ads and the big banner give way to the dialogs above them. Dialogs are built
 * straight into the scene and a few frames are ticked for the change to take effect. The outcome
 * is read from the plugin's calls, the count of open dialogs and the placeholders in sight.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/dialogs/RynBbannerDlg.h"
#include "platform/ads/dialogs/RynNativeDlg.h"
#include "platform/ads/dialogs/RynUI.h"
#include "player/DataManager.h"
#include "support/GameTest.h"

namespace Palwick {
namespace {

using AdDialogs = Testing::GameTest;

TEST_F(AdDialogs, ANativeAdHidesUntilTheLastDialogOverItHasGone)
{
    Play("home");
    Make<RynNativeDlg>().BuildRoot().Get<RynNativeDlg>().HoldNativeAd({10, 200, 100, 50});
    Tick(2);
    Node& first = Make<RynDialog>().BuildRoot();
    Node& second = Make<RynDialog>().BuildRoot();
    Tick(2);
    // The ad's own dialog and the two above it make three, yet the ad is hidden just once.
    EXPECT_EQ(UIDialog::GetPops(), 3);
    EXPECT_EQ(CallCount("hideNativeAd"), 1);

    first.Destroy();
    Tick();
    // The second dialog still covers the ad.
    EXPECT_EQ(CallCount("showNativeAd"), 0);
    second.Destroy();
    Tick();
    EXPECT_EQ(CallCount("showNativeAd"), 1);
}

TEST_F(AdDialogs, TheBigBannerFillsItsSlotInPlaceOfTheBottomOneWhileItsDialogIsOnTop)
{
    constexpr int kDialogPlacement = 22;
    SetSetting("ads.banner", true);
    Play("home");
    DataManager::totalWinCount.Set(5);
    ADMgr::ShowBanner(1);

    auto& dialog = Make<RynBbannerDlg>().Size(300, 250).At(Anchor::Center, {40, 100}).BuildRoot().Get<RynBbannerDlg>();
    dialog.Show();
    std::string answer;
    dialog.delegateDismiss = {this, [&](UIDialog&, const std::string& button) { answer = button; }};
    Tick(2);
    dialog.ShowBbannerAd(&dialog.GetNode(), kDialogPlacement);
    Tick(2);
    EXPECT_FALSE(Sees("BannerPlaceholder"));
    const Rect ad = RynUI::ToScreenRect(Scene::S().FindNode("BbannerPlaceholder")->FindInTree<Image>()->GetNode());
    EXPECT_NEAR(ad.x, 210, 1);
    EXPECT_NEAR(ad.y, 793, 1);
    EXPECT_NEAR(ad.height, 250, 1);

    // The cover hides the big banner, and its going brings the banner back without another
    // ShowBbannerAd.
    Node& cover = Make<RynDialog>().BuildRoot();
    Tick(2);
    EXPECT_FALSE(Sees("BbannerPlaceholder"));
    cover.Destroy();
    Tick(2);
    EXPECT_TRUE(Sees("BbannerPlaceholder"));

    dialog.Dismiss("close");
    Tick(2);
    EXPECT_EQ(answer, "close");
    EXPECT_FALSE(Sees("BbannerPlaceholder"));
    EXPECT_TRUE(Sees("BannerPlaceholder"));
    // A dialog left in the count would keep ads hidden as if it still covered them.
    EXPECT_EQ(UIDialog::GetPops(), 0);
}

} // namespace
} // namespace Palwick
