/*
 * Drives the pointer and the back key through whole frames and counts the clicks that come out.
 * Counted builds the button used throughout, and its handler adds to m_clicks, which a test with
 * several cases must reset itself.
 */
#include "engine/input/Input.h"

#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "support/StageTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Thrower : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { throw Error("TestError", "down"); }
};

class InputTest : public StageTest {
protected:
    View Counted()
    {
        return Box().Size(100).OnClick(this, [this] { ++m_clicks; });
    }

    int m_clicks = 0;
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameUsableButton)
{
    // The button is 100 wide around the middle: 200 to the side misses it, while the 40 of the
    // plain case stays within its half of 50.
    const Vec2 outside = kMiddle + Vec2(200, 0);
    using Interruption = std::function<void(Node&)>;
    // What happens between press and release, where the finger lifts, and how many clicks that
    // makes.
    const std::tuple<const char*, Interruption, Vec2, int> cases[] = {
        {"plain", [](Node&) {}, kMiddle + Vec2(40, 0), 1},
        {"lifted outside", [](Node&) {}, outside, 0},
        {"destroyed", [](Node& node) { node.Destroy(); }, kMiddle, 0},
        {"hidden", [](Node& node) { node.SetActive(false); }, kMiddle, 0},
        {"switched off", [](Node& node) { node.Get<Button>().SetInteractable(false); }, kMiddle, 0},
        {"group off", [](Node& node) { node.Add<Group>().SetInteractable(false); }, kMiddle, 0},
        {"cancelled", [](Node&) { Input::S().CancelPointers(); }, kMiddle, 0},
        {"covered", [this](Node&) { Show(Box().Fill().BlocksTouches()); }, kMiddle, 0},
    };
    for (const auto& [name, interrupt, release, clicks] : cases) {
        SCOPED_TRACE(name);
        m_clicks = 0;
        std::vector<bool> looks;
        Node& button = Show(Counted().Holding(Box().Size(20).BlocksTouches()));
        button.Get<Button>().pressedChanged.Add(this, [&](bool isPressed) { looks.push_back(isPressed); });
        // This lands on the small box inside the button, which blocks touches, so the press has to
        // pass up from child to button.
        PressAt(kMiddle);
        interrupt(button);
        Tick();
        ReleaseAt(release);
        EXPECT_EQ(m_clicks, clicks);
        // However the press ends, the pressed look goes on once and off once, even for a button
        // that was destroyed.
        EXPECT_THAT(looks, ElementsAre(true, false));
        m_canvas->DestroyChildren();
        Tick();
    }
}

TEST_F(InputTest, AFailingHandlerSparesTheOthers)
{
    Tap(Show(Counted().With<Thrower>()));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(TakeExceptions().size(), 1);
}

TEST_F(InputTest, FingersAreFollowedApartUnlessMultiTouchIsOff)
{
    Show(Counted());
    // A reference to the live list, so the checks below see its state after each step.
    const std::vector<Touch>& touches = Input::S().Touches();
    // This finger touches beside the button and stays down to the end of the test.
    PressAt({10, 10}, 7);
    PressAt(kMiddle, 3);
    ASSERT_EQ(touches.size(), 2);
    EXPECT_EQ(touches[0].phase, Touch::Phase::Held);
    EXPECT_EQ(touches[1].phase, Touch::Phase::Began);
    ReleaseAt(kMiddle, 3);
    EXPECT_EQ(touches[1].phase, Touch::Phase::Ended);
    EXPECT_EQ(m_clicks, 1);

    Input::S().SetMultiTouch(false);
    TapAt(kMiddle);
    // The first finger is still down and takes the one place there is, so the tap is neither
    // listed nor counted as a click.
    EXPECT_EQ(touches.size(), 1);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(InputTest, TheBackKeyLastsOneFrameAndTapsArriveInTheBackground)
{
    PressBack();
    EXPECT_TRUE(Input::S().WasBackPressed());
    App().SetPaused(true);
    Tap(Show(Counted()));
    EXPECT_FALSE(Input::S().WasBackPressed());
    EXPECT_EQ(m_clicks, 1);
}

} // namespace
