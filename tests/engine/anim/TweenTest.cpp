/*
 * Checks easing curves, single tweens and sequences by stepping simulated time at 60 frames a
 * second and reading the node's pose or the order of callbacks. Note makes callbacks that add a
 * word to m_steps, which the tests then compare with the expected order. Much of it concerns
 * endings: killed, completed, cut off by the loss of the target, or brought about from inside the
 * tween's own callback.
 */
#include "engine/anim/Tweens.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/StageTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TweenTest : public Testing::StageTest {
protected:
    Action Note(std::string step)
    {
        return {this, [this, step] { m_steps.push_back(step); }};
    }

    std::vector<std::string> m_steps;
};

// The wait ends when the tween is killed as well as when it runs out, unlike a callback given to
// Then, which a kill leaves uncalled.
Routine SetAfter(Tween tween, bool* isOver)
{
    co_await tween.End();
    *isOver = true;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    // The loop takes OutElastic as the last of the enum, so an ease added after it would go
    // untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        float last = 0;
        for (int step = 1; step <= 1000; ++step) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, last, 0.04f) << "ease " << ease << " at " << step;
            last = value;
        }
    }
    // Before its first key the curve holds 10, and halfway from 1 to 3 it gives 15. Two keys share
    // the time 3, and the later one wins.
    const Curve curve{{1, 10}, {3, 20, Ease::Linear}, {3, 0}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(2), 15);
    EXPECT_EQ(curve.Evaluate(3), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactlyEvenOnAHiddenNode)
{
    Node& node = Show(Box().Hidden());
    Tweens::MoveAnchoredX(node, 0.3f, 1).After(0.5f).OnStart(Note("start")).Then(Note("end"));
    RunFor(0.25f);
    // The node is moved while the delay still runs, so the tween must start from 100.3. Halfway
    // through, the default ease has covered three quarters of the way, and 100.3 - 75 is 25.3.
    node.SetAnchoredPosition({100.3f, 7});
    RunFor(0.75f);
    EXPECT_NEAR(node.AnchoredPosition().x, 25.3f, 0.01f);
    RunFor(0.5f);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(0.3f, 7));
    EXPECT_THAT(m_steps, ElementsAre("start", "end"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SwingsAndLoopsComeBackToWhereTheyBegan)
{
    Node& node = Show(Box().At(Anchor::Center, {3, 4}));
    const std::function<Tween()> swings[] = {
        [&] { return Tweens::PunchScale(node, 0.5f, 0.5f); },
        [&] { return Tweens::PunchRotation(node, 20, 0.5f); },
        [&] { return Tweens::Shake(node, 0.5f, 10); },
        [&] {
            return Tweens::Jump(node, {3, 4}, 50, 2, 0.5f);
        },
        [&] { return Tweens::Scale(node, 2, 0.125f).Looping(4, Loop::Yoyo); },
    };
    const auto pose = [&] { return std::tuple(node.AnchoredPosition(), node.Scale(), node.Rotation()); };
    const auto rest = pose();
    for (const auto& swing : swings) {
        const Tween tween = swing();
        // Four frames are well inside each swing, and with the next 26 they make the 0.5 seconds
        // that each one lasts. The yoyo gets there with four passes of 0.125.
        Tick(4);
        EXPECT_NE(pose(), rest);
        Tick(26);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(pose(), rest);
    }
}

TEST_F(TweenTest, KillingStopsAndCompletingCallsBack)
{
    Node& node = Show(Box());
    bool isOver = false;
    StartRoutine(*this, SetAfter(Tweens::Rotate(node, 90, 1).With(Ease::Linear).Then(Note("killed")), &isOver));
    RunFor(0.5f);
    Tweens::Kill(node);
    RunFor(1);
    EXPECT_NEAR(node.Rotation(), 45, 0.01f);
    EXPECT_TRUE(isOver);

    int count = 0;
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so the count must not
    // reach its end through one. Complete also jumps over the delay of 5 seconds.
    Tweens::Count(node, 0, 16777217, 1, [&](int value) { count = value; }).After(5).Then(Note("completed"));
    // A tween that loops for ever has no end to jump to, so Complete drops it without calling
    // back.
    Tweens::Scale(node, 2, 1).Looping(kForever).Then(Note("endless"));
    Tweens::Complete(node);
    EXPECT_EQ(count, 16777217);
    EXPECT_FALSE(Tweens::IsTweening(node));
    EXPECT_THAT(m_steps, ElementsAre("completed"));
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromInsideItself)
{
    auto owner = std::make_unique<Object>();
    // The owner goes while its own value is being applied. Neither the update nor the end may
    // follow, nor the delay that belongs to the same owner.
    Tweens::Value(*owner, 0, 1, 0, [&](float) { owner.reset(); }).OnUpdate(Note("update")).Then(Note("end"));
    Tweens::Delay(*owner, 0, [&] { m_steps.emplace_back("later"); });

    auto second = std::make_unique<Object>();
    Sequence(*second).Call(Note("first")).Call(this, [&] { second.reset(); }).Call(Note("next"));

    Node& node = Show(Box());
    Tweens::Scale(node, 2, 1).Then(Note("scaled"));
    node.Destroy();
    RunFor(2);
    EXPECT_THAT(m_steps, ElementsAre("first"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingItselfCallsBackOnceAndAFailureSparesTheOthers)
{
    Tween tween;
    // The lambda holds the variable by reference, as the tween it must complete is assigned after
    // the lambda is made.
    tween = Tweens::Value(*this, 0, 1, 1, [&](float) { tween.Complete(); }).Then(Note("end"));
    Tweens::Value(*this, 0, 1, 1, [](float) { throw Error("TestError", "apply"); });
    // The callback after the throwing one still runs, and both errors are kept to be taken in the
    // order they came.
    Tweens::Delay(*this, 0.1f, [] { throw Error("TestError", "call"); }).Then(Note("after"));
    RunFor(2);
    EXPECT_THAT(m_steps, ElementsAre("end", "after"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("apply"), HasSubstr("call")));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrameAndSkipsLostTargets)
{
    Node& node = Show(Box());
    Node& lost = Show(Box());
    Sequence(*this)
        .Append(Tweens::MoveAnchoredX(node, 10, 0.1f).Then(Note("moved")))
        .Join(Tweens::Scale(lost, 2, 0.15f).Then(Note("lost")))
        .Call(Note("call"))
        .Append(Tweens::MoveAnchoredX(node, 30, 0.1f).With(Ease::Linear))
        .Insert(0.05f, Tweens::Rotate(node, 5, 0).Then(Note("inserted")))
        .After(0.1f)
        .Then(Note("end"));
    // The lost target's step is skipped but keeps its length: the joined 0.15 seconds still put
    // off the call and the second move.
    lost.Destroy();
    Tick();
    // In all 0.3 seconds have passed, 0.2 of them after the delay. The second move runs from 0.15
    // to 0.25, so it is halfway from 10 to 30. Within this one long frame the steps go by their
    // start, so "moved", begun at 0, comes before "inserted" at 0.05.
    App().Tick(0.3f - Time::kFrame);
    EXPECT_NEAR(node.AnchoredPosition().x, 20, 0.01f);
    EXPECT_THAT(m_steps, ElementsAre("moved", "inserted", "call"));
    Tick(3);
    EXPECT_EQ(m_steps.back(), "end");
}

TEST_F(TweenTest, ALoopingSequenceStartsEachPassFromItsFirstValues)
{
    Node& node = Show(Box());
    const Sequence loop = Sequence(node)
                              .Append(Tweens::MoveAnchoredX(node, 10, 0.5f).With(Ease::Linear))
                              .Append(Tweens::MoveAnchoredX(node, 50, 0.5f))
                              .Call(Note("pass"));
    loop.Looping(kForever);
    // A pass takes one second, so this is 0.25 seconds into the third. The first move is halfway
    // from 0 to 10; had it started from the 50 where the last pass ended, x would be 30.
    RunFor(2.25f);
    EXPECT_NEAR(node.AnchoredPosition().x, 5, 0.01f);
    EXPECT_EQ(m_steps.size(), 2);
}

TEST_F(TweenTest, RepeatsUntilCancelledAndOnlyRealTimeOutlastsAFreeze)
{
    std::vector<int64_t> frames;
    Tween repeat;
    repeat = Tweens::Repeat(*this, 0.5f, 1, [&] {
        frames.push_back(Time::FrameCount());
        if (frames.size() == 3) repeat.Kill();
    });
    RunFor(5);
    // The first call comes after 0.5 seconds and the others one second apart, which is frames 30,
    // 90 and 150. The third call kills the repeat from inside it.
    EXPECT_THAT(frames, ElementsAre(30, 90, 150));

    Time::SetScale(0);
    Tweens::Delay(*this, 0.1f, [] {}).Then(Note("game"));
    Tweens::Delay(*this, 0.1f, [] {}).InRealTime().Then(Note("real"));
    RunFor(1);
    EXPECT_THAT(m_steps, ElementsAre("real"));
}

} // namespace
