/*
 * Works the controls as a player would, by taps, drags and typed text on a stage, and checks their
 * values, their events and what they show. A control is built from plain views, bound to
 * references and then handed its parts, which has to happen before it is used.
 */
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/StageTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

using ControlsTest = StageTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndQuietChangesOnlyShow)
{
    std::vector<Ref<Toggle>> toggles;
    // The same view is built twice in the row, and each build adds its toggle to the list.
    const View toggle = Box().Size(100).With<Toggle>().Bind(toggles);
    ToggleGroup& group = Show(Row(0, toggle, toggle)).Add<ToggleGroup>();
    std::vector<int> changes;
    int shown = 0;
    for (const int number : {1, 2}) {
        Toggle& each = *toggles[number - 1];
        each.SetGroup(group);
        each.changed.Add(this, [&, number](bool isOn) { changes.push_back(isOn ? number : -number); });
        each.shownChanged.Add(this, [&](bool) { ++shown; });
    }
    for (const int tapped : {0, 1, 1})
        Tap(toggles[tapped]);
    toggles[0]->SetOnQuietly(true);
    // The second tap turns the first toggle off before the other goes on, and the third changes
    // nothing. The quiet change is absent here, but it counts among those shown: 1 + 2 + 2 = 5.
    EXPECT_THAT(changes, ElementsAre(1, -1, 2));
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(shown, 5);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndAProgressBarLetsItThrough)
{
    Ref<Slider> slider;
    Ref<Image> fill;
    int clicks = 0;
    Show(Box().Size(300).OnClick(this, [&] { ++clicks; }));
    Show(Shape(kBlack).Size(200, 50).Bind(fill).With<Slider>().Bind(slider));
    slider->SetParts(fill);
    slider->SetRange(10, 20);
    TapAt(kMiddle - Vec2(50, 0));
    // The slider spans -100 to 100 around the middle, so -50 is a quarter of the way: 10 + 10 / 4
    // = 12.5.
    EXPECT_NEAR(slider->Value(), 12.5f, 0.01f);
    Drag(kMiddle, kMiddle + Vec2(300, 0));
    EXPECT_EQ(fill->FillAmount(), 1);
    slider->SetValue(std::nanf(""));

    slider->SetInteractable(false);
    Tap(slider);
    // Setting a value that is not a number gave the lowest one, and the tap left it alone.
    EXPECT_EQ(slider->Value(), 10);
    // The one click is from the last tap, which passed through to the box; the earlier tap and
    // drag were taken by the slider.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ADropdownAtTheScreensFootOffersEveryOptionAndClosesOnATapElsewhere)
{
    Ref<Text> caption;
    Dropdown& dropdown = Show(Label("", {}).Size(200, 60).Pin(Anchor::Bottom).Bind(caption)).Add<Dropdown>();
    dropdown.SetParts(caption, Label("", {}).Height(60));
    dropdown.SetOptions({"red", "green", "blue"});
    Tap(dropdown);
    Tap(*Scene::S().FindNode("Option2"));
    EXPECT_EQ(caption->GetText(), "blue");

    Tap(dropdown);
    // Makes sure that the list is open again, or its absence after the next tap would prove
    // nothing.
    ASSERT_TRUE(Scene::S().FindNode("Option0"));
    TapAt(kMiddle);
    EXPECT_FALSE(Scene::S().FindNode("Option0"));
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(ControlsTest, AFieldTakesKeysOnlyWhileItHasTheKeyboard)
{
    Ref<Text> label;
    InputField& field = Show(Label("", {}).Size(200, 60).Bind(label)).Add<InputField>();
    field.SetParts(label);
    Input& input = Input::S();
    input.TypeText("early");
    Tap(field);
    input.TypeText("añ色");
    // Removes the last character whole, though it takes three bytes in UTF-8.
    input.PressKey(EditKey::Backspace);
    // A tap away from the field takes the keyboard from it, so "late" is dropped just as "early"
    // was.
    TapAt({5, 5});
    input.TypeText("late");
    Tick();
    EXPECT_EQ(field.GetText(), "añ");
    EXPECT_EQ(label->GetText(), "añ");
}

} // namespace
