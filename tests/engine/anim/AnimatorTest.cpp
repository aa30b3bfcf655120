/*
 * Steps animators, a skeleton and particles through simulated time and checks poses, cues and
 * whether frames are still drawn. The first two tests share the clip that Rise builds, and the
 * others make their own bones and particle style. Tick and RunFor move the clock, so each expected
 * value follows from the keys and the time passed.
 */
#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"
#include "support/StageTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using AnimatorTest = Testing::StageTest;

// Moves Star from 0 to 100 in a straight line. The cues are listed with the last one first, yet
// listeners must hear them in order of time.
Clip Rise(bool loops, float duration = 1)
{
    return {.name = "rise",
        .duration = duration,
        .loops = loops,
        .tracks = {{"Star", Clip::Property::Y, {{0, 0}, {duration, 100, Ease::Linear}}}},
        .cues = {{duration, "end", 2}, {0, "start", 1}}};
}

TEST_F(AnimatorTest, PlaysFromAGivenTimeAndHoldsItsLastPose)
{
    Ref<Node> star;
    Animator& animator = Show(Box(Box(Box().As("Star", star)))).Add<Animator>(std::vector{Rise(false)});
    std::vector<std::string> cues;
    animator.cued.Add(this, [&](const std::string& name, int) { cues.push_back(name); });
    // Half of one second puts y at 50 before any frame has run. The cue at 0 lies behind that
    // point and is not sent.
    animator.Play("rise", 0.5f);
    EXPECT_EQ(star->AnchoredPosition().y, 50);
    RunFor(2);
    EXPECT_EQ(star->AnchoredPosition().y, 100);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT(cues, ElementsAre("end"));

    animator.Play("fall");
    EXPECT_TRUE(Logged("no clip named fall"));
}

TEST_F(AnimatorTest, ALongFrameMissesNoCueAndAListenerMayStopTheClip)
{
    Node& node = Show(Box(Box().Named("Star")));
    Animator& animator = node.Add<Animator>(std::vector{Rise(true, 0.1f)}, "rise");
    std::vector<int> cues;
    animator.cued.Add(this, [&](const std::string&, int argument) {
        cues.push_back(argument);
        if (cues.size() == 4) animator.Stop();
    });
    // One frame of 0.33 seconds spans three passes of 0.1 and part of a fourth. Without the Stop
    // at the fourth cue, the list would go on with 1, 2 and 1.
    App().Tick(0.33f);
    EXPECT_THAT(cues, ElementsAre(1, 2, 1, 2));

    // Switching the node off and on plays the clip named in Add again, even after a Stop.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "rise");
}

TEST_F(AnimatorTest, BonesTurnAboutTheirJointsAndCarryThoseBelow)
{
    const std::vector<Bone> bones{{.name = "Arm", .size = {100, 10}, .pivot = Anchor::Left},
        {.name = "Hand", .parent = "Arm", .position = {100, 0}}};
    const Clip wave{.name = "wave", .tracks = {{"Arm", Clip::Property::Rotation, {{0, 0}, {1, 90}}}}};
    Node& node = Show(Box().With<Skeleton>(bones, std::vector{wave}));
    node.Get<Skeleton>().Play("wave");
    RunFor(1.1f);
    // The hand sits 100 to the right of the arm's joint, so a quarter turn of the arm carries it
    // to (0, 100).
    EXPECT_NEAR((node.ToLocal(node.FindChild("Arm/Hand")->WorldPosition()) - Vec2(0, 100)).Length(), 0, 0.01f);

    node.Get<Skeleton>().Play("wave", true);
    RunFor(3);
    EXPECT_TRUE(node.Get<Skeleton>().IsPlaying());
}

TEST_F(AnimatorTest, ParticlesFallDieAndThenAskForNoMoreFrames)
{
    const ParticleStyle style{.burst = 5, .rate = 20, .duration = 0.5f, .speed = {}, .gravity = {0, -1000}};
    Particles& particles = Show(Box()).Add<Particles>(style);
    particles.Play();
    RunFor(0.9f);
    // A burst of 5 and 20 a second for half a second make 15 particles of four vertices each. The
    // first has fallen for 0.9 seconds, about 1000 × 0.9² / 2 = 405.
    EXPECT_NEAR(particles.GetMesh().vertices.size() / 4.0, 15, 1);
    EXPECT_NEAR(particles.GetMesh().vertices.front().position.y, -410, 15);
    RunFor(1);
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_TRUE(particles.GetMesh().vertices.empty());
    const int64_t drawn = Renderer::S().FramesDrawn();
    Tick();
    EXPECT_EQ(Renderer::S().FramesDrawn(), drawn);
}

} // namespace
