#include "ui/kit/Kit.h"

#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace Palwick {
namespace {

using Testing::IsColor;
using Testing::PixelAt;

using KitTest = Testing::StageTest;

TEST_F(KitTest, RaysTurnOnlyWhileTheyCanBeSeen)
{
    Node& screen = Show(Box(Rays(100)).Alpha(0));
    RunFor(1);
    EXPECT_EQ(screen.Child(0).Rotation(), 0);
    screen.Get<Group>().SetShown(true);
    RunFor(1);
    EXPECT_LT(screen.Child(0).Rotation(), 0);
}

TEST_F(KitTest, ADialogsTitleLiesOverWhatSpillsFromItsContent)
{
    Ref<Node> title;
    const View glow = Shape(Colors::Gold).Size(400).At(Anchor::Center);
    Show(Dialog(Shape(Colors::Ink).Size(40).Bind(title), Box(glow).Height(100)).Fill());
    EXPECT_THAT(PixelAt(title), IsColor(Colors::Ink));
    EXPECT_THAT(PixelAt(WorldToScreen(title->WorldPosition()) + Vec2(60, 0)), IsColor(Colors::Gold));
}

TEST_F(KitTest, ASwitchIsPinkWhenOnAndGreyWhenOff)
{
    Switch& look = Show(Make<Switch>()).Get<Switch>();
    const Vec2 side(20, 0);
    look.SetOn(true);
    RunFor(0.5f);
    EXPECT_THAT(PixelAt(kMiddle - side), IsColor(Colors::Accent));
    look.SetOn(false, false);
    EXPECT_THAT(PixelAt(kMiddle + side), IsColor(Color::Hex(0xbababa), 8));
    EXPECT_THAT(PixelAt(kMiddle - side), IsColor(Colors::Card));
}

} // namespace
} // namespace Palwick
