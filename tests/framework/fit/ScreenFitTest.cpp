/*
 * Checks how views adapt to the screen: safe area insets, covering backgrounds, the matched canvas
 * side and a camera that tracks a node. Each launch builds a fresh root canvas, and Started builds
 * a view in it and runs a frame before the result is measured. The expected sizes rest on a canvas
 * of 640 by 1136.
 */
#include "framework/fit/ScreenFit.h"

#include "engine/core/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "framework/fit/CameraFollow.h"
#include "support/PluginTest.h"

namespace Zeltor {
namespace {

class ScreenFitTest : public Testing::PluginTest {
protected:
    void OnLaunched() override
    {
        PluginTest::OnLaunched();
        m_canvas = Make<Canvas>().With<ScaleCanvas>().BuildRoot();
    }

    Node& Started(const View& view)
    {
        Node& node = view.BuildIn(m_canvas);
        Tick();
        return node;
    }

    /// How far the lower and the upper edge of a stretched node are moved up.
    Vec2 EdgesAfter(FixIphoneX::FixType type)
    {
        const Node& node = Started(Make<FixIphoneX>(type).Fill());
        return {node.OffsetMin().y, node.OffsetMax().y};
    }

    Ref<Node> m_canvas;
};

TEST_F(ScreenFitTest, InsetsMoveEdgesByWholeUnits)
{
    using enum FixIphoneX::FixType;
    EXPECT_EQ(EdgesAfter(Full), Vec2(0, 0));

    // The top inset of 44.5 comes from the device's area and counts as 44. The bottom one comes
    // from the plugin's answer, since this area itself starts at 0.
    Device::S().safeArea = {0, 0, 640, 1136 - 44.5f};
    SetAnswer("getSafeAreaBottom", 33);
    EXPECT_EQ(EdgesAfter(Bottom), Vec2(33, 33));
    EXPECT_EQ(EdgesAfter(Top), Vec2(-44, -44));
    EXPECT_EQ(EdgesAfter(Full), Vec2(33, -44));
    EXPECT_EQ(EdgesAfter(TopFill), Vec2(0, 44));
    EXPECT_EQ(Started(Make<SafeArea>().DockBottom()).Size(), Vec2(640, 33));
}

TEST_F(ScreenFitTest, ABackgroundAlwaysCoversTheCanvas)
{
    // Width needs a factor of 2 and height one of 4; the larger wins, giving 1280 by 1136.
    EXPECT_EQ(Started(Make<ScaleBg>().Size(320, 284)).Size(), Vec2(1280, 1136));
    EXPECT_EQ(Started(Make<ScaleBg>().Size(1280, 2272)).Size(), Vec2(2560, 4544));
}

TEST_F(ScreenFitTest, ATabletKeepsTheCanvasHeight)
{
    EXPECT_EQ(m_canvas->Get<Canvas>().GetMatch(), Canvas::Match::Width);
    m_options.size = {768, 1024};
    // The options take effect at launch, which also builds a new canvas.
    Restart();
    EXPECT_EQ(m_canvas->Get<Canvas>().GetMatch(), Canvas::Match::Height);
}

TEST_F(ScreenFitTest, ACameraFollowsUntilItIsToldNotTo)
{
    Node& player = Scene::S().AddRoot("Player");
    Node& camera = Make<CameraFollow>(Ref(player)).Size(640, 640).BuildRoot();
    EXPECT_FLOAT_EQ(camera.Size().y, 1136);
    player.SetLocalPosition({3, 4});
    Tick();
    camera.Get<CameraFollow>().follow = false;
    player.SetLocalPosition({5, 6});
    Tick();
    EXPECT_EQ(camera.WorldPosition(), Vec2(3, 4));
}

} // namespace
} // namespace Zeltor
