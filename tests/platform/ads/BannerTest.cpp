/*
 * Tests that the interface leaves room for the bottom banner. The fixture turns the banner on and
 * can list what the banner covers in a view. Two tests look at FixBanner alone, which moves a
 * node's edges by the banner's height. The last plays through a picture, its completion and the
 * home screen, then opens the registered popups in turn, and expects nothing to be covered.
 */
#include "drive/Sight.h"
#include "drive/WayHome.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "platform/ads/FixBanner.h"
#include "platform/bridge/NimJni.h"
#include "player/DataManager.h"
#include "support/RewardTest.h"
#include "ui/popups/UIManager.h"

namespace Palwick {
namespace {

class Banner : public Testing::RewardTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the setting is there from the
    // start.
    Banner() { SetSetting("ads.banner", true); }

    /// The buttons and texts of a view that show, in whole or in part, where the banner lies.
    static std::vector<std::string> CoveredIn(const Node& view)
    {
        const float top = NimJni::GetAdHeight();
        // With no banner in sight, an empty list would prove nothing.
        EXPECT_TRUE(Sees("BannerPlaceholder"));
        const std::string prefix = Drive::NamedPath(view);
        std::vector<std::string> covered;
        for (const Drive::VisibleNode& sight : Drive::VisibleNodes()) {
            // A button more than four banners high, such as over 300 for a banner of 75, is taken
            // for a backdrop, which may run beneath the banner.
            const bool isBackdrop = sight.rect.height > top * 4;
            const Text* text = sight.node->Find<Text>();
            const bool matters =
                (text && text->Style().font == Font::Interface) || (sight.node->Find<Button>() && !isBackdrop);
            const std::string path = Drive::NamedPath(*sight.node);
            // Heights are counted from the bottom, so y is the lower edge of the part that shows.
            // An overlap of up to one unit is let pass.
            if (matters && path.starts_with(prefix) && sight.shown.y < top - 1) covered.push_back(path);
        }
        return covered;
    }
};

TEST_F(Banner, ThePaletteMakesRoomForTheBannerOnceAfterAWin)
{
    Play("home");
    DataManager::totalWinCount.Set(5);
    Play("open program");
    Node& content = *Scene::S().FindNode("AboveBanner");
    ASSERT_GT(NimJni::GetAdHeight(), 0);
    EXPECT_FLOAT_EQ(content.OffsetMin().y, NimJni::GetAdHeight());

    // Enabling it again must not add the height a second time, and Reset must take off exactly
    // what was added.
    FixBanner& fit = content.Get<FixBanner>();
    fit.SetEnabled(false);
    fit.SetEnabled(true);
    EXPECT_FLOAT_EQ(content.OffsetMin().y, NimJni::GetAdHeight());
    fit.Reset();
    EXPECT_NEAR(content.OffsetMin().y, 0, 0.01);
}

TEST_F(Banner, TheFitDependsOnTheAnchorsAndTheEdge)
{
    using Position = FixBanner::BannerPosition;
    Play("home");
    const float height = NimJni::GetAdHeight();
    // The last value is how far the lower and the upper edge move. A filling node gives way at the
    // top by its upper edge alone, a node at the bottom moves up whole, and one at the bottom
    // ignores a banner at the top.
    const std::tuple<View, Position, Vec2> cases[] = {{Box().Fill(), Position::Top, {0, -height}},
        {Box().Size(50).At(Anchor::Bottom), Position::Bottom, {height, height}},
        {Box().Size(50).At(Anchor::Bottom), Position::Top, {0, 0}}};
    for (const auto& [view, position, edgesMoveBy] : cases) {
        Node& node = view.With<FixBanner>(position).BuildIn(UIManager::S());
        // Read after building and before enabling, so that the difference is what enabling does.
        const Vec2 before(node.OffsetMin().y, node.OffsetMax().y);
        node.Get<FixBanner>().SetEnabled(true);
        EXPECT_NEAR(node.OffsetMin().y - before.x, edgesMoveBy.x, 0.01);
        EXPECT_NEAR(node.OffsetMax().y - before.y, edgesMoveBy.y, 0.01);
    }
}

TEST_F(Banner, ItCoversNothingOnAScreenOrAPopup)
{
    using testing::IsEmpty;
    StartWith({{"QV_TOTALWIN", 1}});
    SettleAtHome();
    const Node& canvas = UIManager::S().GetNode();
    Play("open gray");
    EXPECT_THAT(CoveredIn(canvas), IsEmpty());
    FinishPicture();
    EXPECT_THAT(CoveredIn(canvas), IsEmpty());
    Play("tap LevelCompleteUIB/ButtonContinue\nwait 4");
    EXPECT_THAT(CoveredIn(canvas), IsEmpty());
    Drive::FindWayHome(Driver());
    SettleAtHome();
    EXPECT_THAT(CoveredIn(canvas), IsEmpty());

    for (const UIManager::PopupInfo& info : UIManager::S().Registry()) {
        // A popup that is already open is passed over, and so is one that the script did not bring
        // up.
        if (UIManager::S().GetPopup(info.enumName)) continue;
        Play(fmt::format("popup {}\nwait 0.3", static_cast<int>(info.enumName)));
        const Ref<Popup> popup = UIManager::S().GetPopup(info.enumName);
        if (!popup) continue;
        // CoveredIn fails without a banner, so popups that hide it are left out.
        if (Sees("BannerPlaceholder")) {
            EXPECT_THAT(CoveredIn(popup->GetNode()), IsEmpty());
        }
        popup->Close(true);
        // Gives the popup time to go before the next one opens.
        RunFor(0.3f);
    }
}

} // namespace
} // namespace Palwick
