/*
 * Plays animations on a single node and checks its values as simulated time passes. An animation
 * is described by a chain of calls, then started with Play or kept under an id to be started
 * later. RunFor advances whole frames, so values in mid-course are compared with a tolerance and
 * final ones exactly.
 */
#include "ui/animation/UIAnimation.h"

#include "engine/ui/Views.h"
#include "support/EngineTest.h"
#include "ui/animation/UIOrvBehaviour.h"

using namespace Palwick;

namespace {

class UIAnimationTest : public Testing::EngineTest {
protected:
    void OnLaunched() override { m_node = Make<UIOrvBehaviour>().BuildRoot(); }
    float X() const { return m_node->AnchoredPosition().x; }

    Ref<Node> m_node;
    int m_ends = 0;
    // Counts how often an animation reports its end.
    Action m_count{this, [this] { ++m_ends; }};
};

TEST_F(UIAnimationTest, ASecondAnimationOfAPropertyTurnsTheFirst)
{
    UIAnimation::PositionX(m_node, 0, 100, 1).Then(m_count).Play();
    RunFor(0.5f);
    // Starts from where the first has got to, 50, and covers -100. Easing in cubes the time, so
    // halfway it has gone 0.5 x 0.5 x 0.5 = 0.125 of the way, to 37.5.
    UIAnimation::PositionX(m_node, -50, 1).With(UIAnimation::Style::EaseIn).Play();
    RunFor(0.5f);
    EXPECT_NEAR(X(), 50 - 100 * 0.125f, 0.1f);
    RunFor(1);
    EXPECT_EQ(X(), -50);
    // The end action was given to the first animation, yet it runs once, when the second lands.
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(m_node->Find<UIAnimation>());
}

TEST_F(UIAnimationTest, WithNoDurationItLandsAtOnceAndEndsAFrameLater)
{
    UIAnimation::PositionX(m_node, 0, 100, 0).StartingOnFirstFrame().Then(m_count).Play();
    // The value is set within Play, while the end action waits for the next frame.
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(m_ends, 0);
    Tick();
    EXPECT_EQ(m_ends, 1);
}

TEST_F(UIAnimationTest, ALoopNeverEnds)
{
    UIAnimation::PositionX(m_node, 0, 100, 1).Looping(UIAnimation::LoopType::Reverse).Then(m_count).Play();
    RunFor(1.25f);
    // After 1.25 seconds it is a quarter of the way back, at 75; after 2.25 it is a quarter into
    // the third leg, at 25.
    EXPECT_NEAR(X(), 75, 2);
    RunFor(1);
    EXPECT_NEAR(X(), 25, 4);
    EXPECT_EQ(m_ends, 0);
}

TEST_F(UIAnimationTest, AKeptOneIsPlayedAndStoppedByItsIdAfterItsDelay)
{
    // The true makes it play by itself after its delay; the other one is only kept, so the height
    // stays 0.
    UIAnimation::Width(m_node, 0, 100, 1).After(1).KeptAs("grow", true);
    UIAnimation::Height(m_node, 0, 100, 1).KeptAs("other");
    m_node->SetSizeDelta({});
    RunFor(0.9f);
    EXPECT_EQ(m_node->SizeDelta(), Vec2());
    RunFor(2);
    EXPECT_EQ(m_node->SizeDelta(), Vec2(100, 0));

    UIAnimation::PlayAllById(m_node, "grow");
    // One second of delay and half a second of growth make a width of 50, where the stop must hold
    // it.
    RunFor(1.5f);
    UIAnimation::StopAllById(m_node, "grow");
    RunFor(1);
    EXPECT_NEAR(m_node->SizeDelta().x, 50, 4);
}

TEST_F(UIAnimationTest, ATextIsSwappedWhileItIsClear)
{
    Text& text = Label("old", {.color = kBlack}).BuildIn(m_node).Get<Text>();
    UIAnimation::SwapText(text, "new", 1);
    // The swap comes about halfway through the second, when the old text has nearly faded out.
    ASSERT_TRUE(RunUntil([&] { return text.GetText() == "new"; }, 0.6f));
    EXPECT_LT(text.Alpha(), 0.2f);
    RunFor(1);
    EXPECT_EQ(text.GetColor(), kBlack);
}

TEST_F(UIAnimationTest, AMissingTargetIsLoggedAndNothingPlays)
{
    // The node has nothing whose alpha could change, and the end action must not run either.
    UIAnimation::Alpha(m_node, 0, 0.1f).Then(m_count).Play();
    RunFor(1);
    EXPECT_TRUE(Logged("[UIAnimation] Cannot play Alpha"));
    EXPECT_EQ(m_ends, 0);
}

TEST_F(UIAnimationTest, EffectsSwingAndComeToRest)
{
    UIOrvBehaviour& behaviour = m_node->Get<UIOrvBehaviour>();
    behaviour.Twist(2, 10, 0.5f);
    behaviour.Shake(0, 3, 20, 0.5f);
    behaviour.Pulse({1, 1}, 1, 2, 1);
    // Half a second lands on a turning point of all three effects, and the full second on the
    // twist's opposite one.
    RunFor(0.5f);
    EXPECT_NEAR(m_node->Rotation(), -10, 0.5f);
    EXPECT_NEAR(X(), -20, 1);
    EXPECT_NEAR(m_node->Scale().y, 2, 0.05f);
    RunFor(0.5f);
    EXPECT_NEAR(m_node->Rotation(), 10, 1);
    RunFor(2);
    // Exact comparisons: no remainder of a swing may stay behind.
    EXPECT_EQ(m_node->Rotation(), 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_node->Scale(), Vec2(1, 1));
}

} // namespace
