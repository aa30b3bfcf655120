/*
 * Puts the effect, motion, frame and timing behaviours one after another on a single black square
 * and samples what they change, tick by tick. SetUp builds the square anew for each test and
 * leaves its node and image in two references. Within a test the behaviours share that node, so
 * each has to finish, be disabled or be removed before the next one that drives the same property
 * is measured.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "support/StageTest.h"
#include "ui/widgets/effects/BlinkAction.h"
#include "ui/widgets/effects/FadeAction.h"
#include "ui/widgets/effects/FlowLight.h"
#include "ui/widgets/effects/FlowingLight.h"
#include "ui/widgets/effects/ShadeColor.h"
#include "ui/widgets/frames/FrameAnimation.h"
#include "ui/widgets/frames/ImageAnimation.h"
#include "ui/widgets/motion/FlipAction.h"
#include "ui/widgets/motion/Motion2d.h"
#include "ui/widgets/motion/Move2d.h"
#include "ui/widgets/motion/MoveLoop.h"
#include "ui/widgets/motion/MoveLoopRect.h"
#include "ui/widgets/motion/Rotate.h"
#include "ui/widgets/motion/ScaleAction.h"
#include "ui/widgets/timing/AnimatorCtr.h"
#include "ui/widgets/timing/PointDownCover.h"
#include "ui/widgets/timing/WinAni3dEvents.h"

using namespace Palwick;
using namespace Testing;
using testing::ElementsAre;

namespace {

class BehavioursTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_node = Show(Box(Shape(kBlack).Size(100).Bind(m_image))).Child(0);
    }

    /// The values that it goes through, without repeats.
    std::vector<float> Watch(float seconds, const std::function<float()>& read)
    {
        // Assumes 60 ticks a second, so 3 seconds are 180 samples. The value before the first tick
        // is not recorded, and only neighbouring repeats are dropped: a value that comes back
        // later, as in 0, 1, 2, 0, is listed again.
        std::vector<float> values;
        for (int frame = 0; static_cast<float>(frame) < seconds * 60; ++frame) {
            Tick();
            if (values.empty() || values.back() != read()) values.push_back(read());
        }
        return values;
    }

    void ExpectSwing(const std::function<float()>& read, float low, float high, float tolerance = 0)
    {
        // For a range passed as a temporary, minmax returns copies of the two values, so they
        // outlive the vector.
        const auto [lowest, highest] = std::ranges::minmax(Watch(3, read));
        EXPECT_NEAR(lowest, low, tolerance);
        EXPECT_NEAR(highest, high, tolerance);
    }

    Ref<Node> m_node;
    Ref<Image> m_image;
};

TEST_F(BehavioursTest, AFadeCountsItsFirstBounceAtOnceAndThenRestores)
{
    // The fade goes on the parent but the alpha is read from a child, so it has to reach the
    // images below its node.
    Image& child = Shape(kBlack).BuildIn(m_node).Get<Image>();
    m_node->Add<FadeAction>().times = 2;
    const std::vector<float> alphas = Watch(3, [&] { return child.Alpha(); });
    // About 62 different values in 180 ticks mean that the alpha stands still for most of the
    // time. Ending in 0 and then 1 means that the restored value comes back in a single frame
    // instead of fading in.
    EXPECT_NEAR(static_cast<double>(alphas.size()), 62, 1);
    EXPECT_THAT(std::vector(alphas.end() - 2, alphas.end()), ElementsAre(0, 1));
}

TEST_F(BehavioursTest, FlipsTurnsAndPulsesGoTheWholeWayAndComeBack)
{
    m_node->Add<FlipAction>(0.5f, 180.0f);
    ExpectSwing([&] { return m_node->RotationY(); }, 0, 180);
    EXPECT_EQ(m_node->RotationY(), 0);

    m_node->Add<Rotate>().rotateTime = 1;
    ExpectSwing([&] { return m_node->Rotation(); }, -60, 0, 1.1f);
    EXPECT_EQ(m_node->Rotation(), 0);

    // Only y is watched, so the odd x of 3 lets the last check prove that the action writes both
    // axes.
    m_node->SetScale({3, 1});
    m_node->Add<ScaleAction>().SetScaleInfo(0.5f, 2, 1, true, false, true);
    ExpectSwing([&] { return m_node->Scale().y; }, 1, 2);
    EXPECT_EQ(m_node->Scale(), Vec2(1, 1));

    m_node->Add<BlinkAction>(true);
    ExpectSwing([&] { return m_image->Alpha(); }, 0, 1, 0.05f);
}

TEST_F(BehavioursTest, MovesKeepToTheirBounds)
{
    // The Ref turns false once its behaviour is gone, so the check below shows that a finished
    // move takes itself off the node.
    const Ref<Move2d> move = m_node->Add<Move2d>(Vec2(10, 0), 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(m_node->LocalPosition(), Vec2(10, 0));
    EXPECT_FALSE(move);

    // At 120 a second the node moves 2 in a tick, and a turning point may be missed by about that
    // much, hence the tolerance of 2.1. The node must end at the 10 where the move before left it.
    MoveLoop& loop = m_node->Add<MoveLoop>();
    loop.velocityX = 120;
    loop.minX = -20;
    loop.maxX = 30;
    loop.timer = 2;
    ExpectSwing([&] { return m_node->LocalPosition().x; }, -20, 30, 2.1f);
    EXPECT_EQ(m_node->LocalPosition(), Vec2(10, 0));
    // Removed so that it cannot go on writing the position while the next behaviour is measured.
    loop.Remove();
    Tick();

    // 60 a second is 1 in a tick, which the tolerance of 1.1 covers.
    MoveLoopRect& bob = m_node->Add<MoveLoopRect>();
    bob.velocityY = 60;
    bob.offsetY = 15;
    ExpectSwing([&] { return m_node->AnchoredPosition().y; }, -15, 15, 1.1f);

    m_node->Add<FlowLight>().light = m_image;
    ExpectSwing([&] { return m_node->AnchoredPosition().x; }, -100, 100, 3);
}

TEST_F(BehavioursTest, AThrownNodeBouncesAndStopsBeyondTheSide)
{
    // Set on the class and not on one motion, so other Motion2d nodes would fall with it as well.
    Motion2d::SetGravity(-3000);
    Motion2d& motion = m_node->Add<Motion2d>();
    motion.speedH = 300;
    motion.streaking = 0.5f;
    int shots = 0;
    motion.takeShotTime.Add(this, [&](Motion2d&) { ++shots; });
    // Gravity pulls downwards, so an upward speed first appears right after the bounce, while the
    // node is still close to the lower edge.
    EXPECT_TRUE(RunUntil([&] { return motion.speedV > 0; }, 2));
    EXPECT_NEAR(m_node->LocalPosition().y, -533, 15) << "within a frame's fall below the edge";
    EXPECT_TRUE(RunUntil([&] { return !motion.Visible(); }, 5));
    EXPECT_GE(m_node->LocalPosition().x, 370);
    EXPECT_FALSE(motion.IsEnabled());
    EXPECT_GE(shots, 3);
}

TEST_F(BehavioursTest, FrameAnimationsStopOnTheirOwnLastFrames)
{
    // The widths 1, 2 and 3 identify the frames: width minus 1 is the index that the lists below
    // compare.
    Texture frames[] = {Texture(Bitmap({1, 1})), Texture(Bitmap({2, 1})), Texture(Bitmap({3, 1}))};
    const auto playOnce = [&](auto& animation) {
        animation.sprites = {frames[0], frames[1], frames[2]};
        animation.times = 1;
        const auto shown = Watch(1, [&] { return static_cast<float>(m_image->GetTexture()->Width() - 1); });
        // All the animations write to the same image, so a finished one is disabled before the
        // next is watched.
        animation.SetEnabled(false);
        return shown;
    };
    // The two classes end differently after one round: the first goes back to frame 0, and the
    // second stays on frame 2.
    EXPECT_THAT(playOnce(m_node->Add<FrameAnimation>()), ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(playOnce(m_node->Add<ImageAnimation>()), ElementsAre(0, 1, 2));
    ImageAnimation& backwards = m_node->Add<ImageAnimation>();
    backwards.revert = true;
    EXPECT_THAT(playOnce(backwards), ElementsAre(0, 2, 1, 0));
}

TEST_F(BehavioursTest, AShadeReplacesTheColourFromBottomToTop)
{
    const Color top = Color::Hex(0xff0000);
    const Color bottom = Color::Hex(0x0000ff, 0);
    ShadeColor& shade = m_node->Add<ShadeColor>();
    // Keeps the loop below from passing on a mesh without vertices, and reads the mesh before the
    // colours are set, so that vertices left with their earlier colours would be noticed.
    ASSERT_FALSE(m_image->GetMesh().vertices.empty());
    shade.SetColor(top, bottom);
    EXPECT_EQ(m_image->GetColor(), kWhite);
    for (const Vertex& vertex : m_image->GetMesh().vertices)
        EXPECT_EQ(vertex.color, (vertex.position.y > 0 ? top : bottom).To32());

    shade.SetEnabled(false);
    EXPECT_EQ(m_image->GetColor(), kBlack);
}

TEST_F(BehavioursTest, ALightSweepsOnlyInsideAMask)
{
    FlowingLight& sweep = m_canvas->Add<FlowingLight>();
    sweep.light = m_image;
    sweep.beginX = -50;
    sweep.endX = 50;
    sweep.time = 1;
    // Both calls to Flowing count here, so the 1 at the end means that just one of them reported.
    int done = 0;
    sweep.Flowing({this, [&] { ++done; }});
    ExpectSwing([&] { return m_node->AnchoredPosition().x; }, 0, 0);

    m_canvas->Add<Mask>();
    sweep.Flowing({this, [&] { ++done; }});
    ExpectSwing([&] { return m_node->AnchoredPosition().x; }, -50, 50, 0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(BehavioursTest, AnAnimatorRunsInPulsesAndTheWinAnimationEndsItself)
{
    // The scale grows from 1 to 2 within a second, and the cue comes halfway, at 0.5. The checks
    // fall at 0.25 seconds, while it grows, at 3.25, when the scale is back at 1, and at 3.75,
    // when the node is gone but its canvas is not.
    const Clip grow{
        .name = "grow", .tracks = {{"", Clip::Property::Scale, {{0, 1}, {1, 2}}}}, .cues = {{0.5f, "OnAniFinished"}}};
    m_node->Add<Animator>(std::vector{grow}, "grow");
    m_node->Add<WinAni3dEvents>().SetAniRoot(m_node);
    m_node->Add<AnimatorCtr>().resetScaleWhenStop = true;
    RunFor(0.25f);
    EXPECT_GT(m_node->Scale().x, 1);
    RunFor(3);
    EXPECT_EQ(m_node->Scale().x, 1);
    RunFor(0.5f);
    EXPECT_FALSE(m_node);
    EXPECT_TRUE(m_canvas);
}

TEST_F(BehavioursTest, TheIdleTimerWaitsForTheFingerAndFiresOnce)
{
    int fired = 0;
    m_node->Add<PointDownCover>().SetTimeOutAction({this, [&] { ++fired; }});
    // The waits of 4 seconds before the press and 4.9 after the release would make 8.9 if they
    // added up, and the finger rests for 6 in between. No call by then means that the count starts
    // again at the release. The last 12 seconds leave time for a second call, which must not come.
    RunFor(4);
    PressAt(kMiddle);
    RunFor(6);
    ReleaseAt(kMiddle);
    RunFor(4.9f);
    EXPECT_EQ(fired, 0);
    RunFor(12);
    EXPECT_EQ(fired, 1);
}

} // namespace
