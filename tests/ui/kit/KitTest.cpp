/*
 * Puts single kit views on a stage and checks what a player would see of them: rotation, the
 * colour of chosen pixels and how text fits its width. Show puts up the view, RunFor lets its
 * animations go on, and the node or component is then read.
 */
#include "ui/kit/Kit.h"

#include "engine/ui/Text.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace Palwick {
namespace {

using Testing::IsColor;
using Testing::PixelAt;

using KitTest = Testing::StageTest;

TEST_F(KitTest, RaysTurnOnlyWhileTheyCanBeSeen)
{
    // At no opacity the rays must stand still; once the group is shown, their angle falls below
    // zero.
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
    // The glow is 400 high in a box of 100, so it spills over the title's place. The title is 40
    // wide and covers it only up to 20 from the middle, so the pixel at 60 must be gold.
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
    // No time is run after this, so the second argument must bring the change about at once.
    look.SetOn(false, false);
    EXPECT_THAT(PixelAt(kMiddle + side), IsColor(Color::Hex(0xbababa), 8));
    EXPECT_THAT(PixelAt(kMiddle - side), IsColor(Colors::Card));
}

TEST_F(KitTest, AOneLineLabelShrinksRatherThanBreakInAnyLanguageWhereBodyTextWraps)
{
    const std::string texts[] = {
        "塗りかけの絵はありません。ライブラリから選びましょう！",
        "Farbenfrohe Bildergalerie für Zwischendurch",
        "Раскрашивайте картинки по номерам",
    };
    const std::pair<const char*, View (*)(std::string)> oneLine[] = {
        {"display", Display},
        {"title", Title},
        {"heading", Heading},
        {"strong", Strong},
        {"caption", Caption},
        {"button", [](std::string text) { return PrimaryButton(std::move(text)); }},
        {"tab", [](std::string text) { return Make<Tab>(std::move(text)); }},
    };
    const auto textOf = [this](const View& label) -> Text& { return *Show(label.Width(200)).FindInTree<Text>(); };
    for (const std::string& words : texts) {
        for (const auto& [kind, make] : oneLine) {
            SCOPED_TRACE(fmt::format("{}: {}", kind, words));
            Text& label = textOf(make(words));
            EXPECT_EQ(label.LineCount(), 1);
            // Proves that the words were too long for a width of 200, without which a single line
            // would mean nothing.
            EXPECT_LT(label.ShrinkFactor(), 1);
        }
        for (const auto make : {Body, Note})
            EXPECT_GT(textOf(make(words)).LineCount(), 1) << words;
    }
}

} // namespace
} // namespace Palwick
