/*
 * Drives the picture area with simulated touches and wheel turns and checks where it ends up. The
 * fixture opens one grid of sixteen squares and collects the taps and long presses that the area
 * reports as picture pixels. Tests compare those lists, the zoom scale and the scroll offset, and
 * run frames before a check where a glide or an animated zoom has to settle.
 */
#include "play/PictureTest.h"
#include "play/picture/PictureScrollArea.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "support/Gestures.h"

namespace Palwick {
namespace {

using namespace testing;
using namespace Testing;

constexpr Vec2 kCentre{320, 568};

MATCHER_P(IsNear, expected, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - expected).Length() < 0.5f;
}

/// The picture is 1216 pixels square, and so is shown at half its size.
class PictureAreaTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Open(WithFile("plain", GridLevel(4, 4, 2, 304)));
        m_area->onPixelClicked = {this, [this](int x, int y, Vec2) { m_taps.emplace_back(x, y); }};
        m_area->onPixelLongClicked = {this, [this](int x, int y) { m_holds.emplace_back(x, y); }};
    }

    const Region& Square(int id) const { return Game().ActiveLevelInfo()->FileData()->regions[id]; }
    // The answer follows the current pan and zoom, so a place taken before a move is out of date
    // after it.
    Vec2 Where(int id) const { return m_area->NumberScreenPosition(Square(id)); }
    Vec2 Offset() const { return m_area->ScrollArea().Content().AnchoredPosition(); }

    std::vector<std::pair<int, int>> m_taps;
    std::vector<std::pair<int, int>> m_holds;
};

TEST_F(PictureAreaTest, TapsAndLongPressesBecomePixelsOfThePicture)
{
    // At half size the picture spans x 16 to 624 and y 264 to 872. So 16.25 is pixel 0.5, cut to
    // 0, and 623.75 is 1215.5, cut to 1215, while 14.5 lies left of the picture and reports
    // nothing.
    TapAt({16.25f, 264.25f});
    TapAt({623.75f, 871.75f});
    TapAt({14.5f, 500});
    EXPECT_THAT(m_taps, ElementsAre(Pair(0, 0), Pair(1215, 1215)));

    PressAt(Where(5));
    RunFor(1.1f);
    // After a long press the same finger neither pans nor taps, so the offset stays zero and the
    // tap count stays at two.
    Slide(Where(5), Where(6), 0.1f);
    ReleaseAt(Where(6));
    EXPECT_THAT(m_holds, ElementsAre(Pair(456, 456)));
    EXPECT_EQ(m_taps.size(), 2u);
    EXPECT_EQ(Offset(), Vec2());
    EXPECT_EQ(DataManager::S().GetPlayer().level_use_long_press_count, 1);
}

TEST_F(PictureAreaTest, ADragPansUntilTheEdgeReachesTheMiddle)
{
    Drag({100, 500}, {200, 450});
    Tick(120);
    EXPECT_GE(Offset().x, 100);
    Drag({20, 100}, {620, 1100});
    Tick(120);
    // Half of the shown 608 is 304, which brings an edge to the middle. The drag asks for 600 by
    // 1000 and is held there.
    EXPECT_THAT(Offset(), IsNear(Vec2(304, 304)));
    EXPECT_THAT(m_taps, IsEmpty());
}

TEST_F(PictureAreaTest, OnlyASidewaysFlingGlidesOn)
{
    Flick({300, 500}, {300, 560});
    Tick(2);
    const Vec2 afterUpwards = Offset();
    Tick(30);
    EXPECT_EQ(Offset(), afterUpwards);

    Flick({300, 500}, {360, 500});
    Tick(2);
    const Vec2 afterSideways = Offset();
    Tick(60);
    EXPECT_GT(Offset().x, afterSideways.x + 30);
}

TEST_F(PictureAreaTest, APinchZoomsAndTheLastFingerPansOnWithoutAJump)
{
    const Vec2 left = kCentre - Vec2(50, 0);
    const Vec2 right = kCentre + Vec2(50, 0);
    PressAt(left, 0);
    PressAt(right, 1);
    Slide(right, right + Vec2(200, 0), 0.3f, 1);
    EXPECT_GT(m_area->GetZoomScale(), 2);

    ReleaseAt(left, 0);
    // Taken after one finger has lifted, so a jump to the other finger's position would show up as
    // more than its own 40 pixels.
    const Vec2 before = Offset();
    Slide(right + Vec2(200, 0), right + Vec2(200, 40), 0.1f, 1);
    EXPECT_THAT(Offset(), IsNear(before + Vec2(0, 40)));
    ReleaseAt(right + Vec2(200, 40), 1);
    EXPECT_THAT(m_taps, IsEmpty());
}

TEST_F(PictureAreaTest, TheWheelZoomsAboutThePointerWithinTheLimits)
{
    const Vec2 pointer = Where(3);
    const auto turn = [&](float notches) {
        TurnWheel(pointer, notches);
        RunFor(0.5f);
    };
    TurnWheel(pointer, 1);
    EXPECT_THAT(m_area->GetZoomScale(), AllOf(Gt(1), Lt(1.2f))) << "it glides there";
    // These two notches add to the one already turned, hence three factors of 1.25, or about 1.95.
    turn(2);
    EXPECT_FLOAT_EQ(m_area->GetZoomScale(), 1.25f * 1.25f * 1.25f);
    EXPECT_THAT(Where(3), IsNear(pointer));

    turn(100);
    EXPECT_FLOAT_EQ(m_area->GetZoomScale(), 2 + 10);
    EXPECT_THAT(Where(3), IsNear(pointer));
    turn(-100);
    EXPECT_EQ(m_area->GetZoomScale(), 1);
}

TEST_F(PictureAreaTest, AnAnimatedZoomLandsThePendingTapAndIgnoresTouches)
{
    PressAt(Where(0));
    m_area->ZoomInOnRegion(Square(14));
    // The zoom reports the held press at once, before the finger lifts. The release and the tap
    // that follow fall within the animation and add nothing.
    EXPECT_EQ(m_taps.size(), 1u);
    ReleaseAt(kCentre);
    TapAt(kCentre);
    RunFor(0.6f);
    EXPECT_EQ(m_taps.size(), 1u);

    TapAt(kCentre + Vec2(1, 1));
    EXPECT_THAT(m_taps.back(), Pair(Square(14).numberX, Square(14).numberY));

    m_area->NotifyLevelCompleted();
    RunFor(1.1f);
    TapAt(kCentre);
    EXPECT_EQ(m_taps.size(), 2u);
    EXPECT_EQ(m_area->GetZoomScale(), 0.8f);
    EXPECT_EQ(Offset(), Vec2(0, 30));
}

} // namespace
} // namespace Palwick
