/*
 * Plays fingers and a mouse wheel on a vertical list with a sideways strip inside it, and checks
 * where both come to rest. SetUp builds the scene; the tests then drag, flick, tap or turn the
 * wheel, and read the result from the position of the content through Offset and StripOffset. The
 * content is 100 + 2900 = 3000 high in a view of 400, so the list scrolls from 0 to 2600.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"
#include "support/StageTest.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A list 400 high in the middle of the screen. Its first row is a strip; all the rest is one button.
class ScrollViewTest : public StageTest {
protected:
    // The strip fills the list's top 100, which lies 100 to 200 above the middle, so 150 is its
    // centre line.
    static constexpr Vec2 kOnStrip = kMiddle + Vec2(0, 150);

    void SetUp() override
    {
        StageTest::SetUp();
        const View strip = Scroller(Axis::Horizontal, Box().Width(2000)).Height(100).Bind(m_strip);
        const View button = Box().Height(2900).Bind(m_button).OnClick(this, [this] { ++m_clicks; });
        Show(Scroller(Axis::Vertical, Column(0, strip, button)).Size(400).Bind(m_list));
    }

    float Offset() const { return m_list->Content()->AnchoredPosition().y; }
    // The sign is turned because the content moves left, to a negative x, as the strip scrolls on.
    float StripOffset() const { return -m_strip->Content()->AnchoredPosition().x; }

    void ExpectRestWithin(float seconds)
    {
        RunFor(seconds);
        // No frame drawn during five ticks means that nothing moves any more, not even by an
        // amount too small to see.
        const int64_t drawn = Renderer::S().FramesDrawn();
        Tick(5);
        EXPECT_EQ(Renderer::S().FramesDrawn(), drawn);
        EXPECT_EQ(m_list->Velocity(), Vec2());
    }

    Ref<ScrollView> m_list;
    Ref<ScrollView> m_strip;
    Ref<Node> m_button;
    int m_clicks = 0;
};

TEST_F(ScrollViewTest, ADragFollowsTheFingerAndCancelsTheClickButATremorDoesNot)
{
    Drag(kMiddle, kMiddle + Vec2(3, 6));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Offset(), 0);

    Drag(kMiddle, kMiddle + Vec2(0, 150));
    // A sideways drag does not scroll the list, but it is still a drag and must not click.
    Drag(kMiddle, kMiddle + Vec2(100, 0));
    ExpectRestWithin(0);
    EXPECT_NEAR(Offset(), 150, 0.01f);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ScrollViewTest, AStripInsideTheListTakesOnlySidewaysDragsAndNotTheWheel)
{
    Drag(kOnStrip, kOnStrip + Vec2(-150, 20));
    EXPECT_NEAR(StripOffset(), 150, 0.01f);
    EXPECT_EQ(Offset(), 0);

    Drag(kOnStrip, kOnStrip + Vec2(5, 20), 0);
    // The drag before gave 20 and one notch of the wheel adds 140, hence 160. Further down the
    // same notch takes the strip from 150 to 290, once the list is disabled and no longer takes
    // it.
    TurnWheel(kOnStrip, -1);
    EXPECT_LT(Offset(), 100) << "the wheel eases";
    ExpectRestWithin(1);
    EXPECT_NEAR(Offset(), 160, 0.01f);
    EXPECT_NEAR(StripOffset(), 150, 0.01f);

    TurnWheel(kMiddle, 50);
    ExpectRestWithin(1);
    EXPECT_EQ(Offset(), 0);

    m_list->SetEnabled(false);
    TurnWheel(kOnStrip, -1);
    RunFor(1);
    EXPECT_NEAR(StripOffset(), 290, 0.01f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnToAFullRestAndAPressCatchesItWithoutClicking)
{
    Flick(kMiddle, kMiddle + Vec2(0, 150));
    ExpectRestWithin(3);
    EXPECT_GT(Offset(), 600);

    Flick(kMiddle, kMiddle + Vec2(0, 150));
    Tick(5);
    const float caughtAt = Offset();
    // The first tap lands while the list glides, so it only stops it; the second meets a list at
    // rest and clicks.
    TapAt(kMiddle);
    ExpectRestWithin(0);
    EXPECT_EQ(Offset(), caughtAt);
    EXPECT_EQ(m_clicks, 0);
    TapAt(kMiddle);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ScrollViewTest, ItGivesBeyondAnEndAndSpringsBackExactly)
{
    Drag(kMiddle, kMiddle - Vec2(0, 300));
    EXPECT_LT(Offset(), -80);
    EXPECT_GT(Offset(), -150);
    EXPECT_GT(m_list->NormalizedPosition().y, 1);
    ExpectRestWithin(1);
    EXPECT_EQ(Offset(), 0);

    // Leaves a tenth of the way to go: the offset is 0.9 * 2600 = 2340, so the flick runs past the
    // end.
    m_list->SetNormalizedPosition({0, 0.1f});
    Flick(kMiddle, kMiddle + Vec2(0, 190));
    EXPECT_TRUE(RunUntil([&] { return Offset() > 2620; }, 1));
    ExpectRestWithin(1);
    EXPECT_EQ(Offset(), 2600);

    m_list->SetElastic(false);
    Flick(kMiddle, kMiddle + Vec2(0, 190));
    EXPECT_EQ(Offset(), 2600);
}

TEST_F(ScrollViewTest, ReportsEveryChangeOnceAndBringsShortContentToTheTop)
{
    // Lets the first layout settle before the listener is added, so that only the changes made
    // below are reported.
    Tick();
    std::vector<float> reports;
    m_list->scrolled.Add(this, [&](Vec2 position) { reports.push_back(position.y); });
    // Halfway through the range: 1300 / 2600 = 0.5.
    m_list->Content()->SetAnchoredY(1300);
    Tick(3);
    EXPECT_THAT(reports, testing::ElementsAre(0.5f));

    // Without the button the content is 100 high in a view of 400. It has nowhere to scroll, and
    // the position reads 1, the top.
    m_button->SetActive(false);
    ExpectRestWithin(1.5f);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(reports.back(), 1);
}

TEST_F(ScrollViewTest, ASecondFingerIsIgnoredAndHidingEndsTheDrag)
{
    PressAt(kMiddle);
    Slide(kMiddle, kMiddle + Vec2(0, 100), 0.1f);
    PressAt(kMiddle, 1);
    Slide(kMiddle, kMiddle - Vec2(0, 100), 0.1f, 1);
    ReleaseAt(kMiddle - Vec2(0, 100), 1);
    EXPECT_TRUE(m_list->IsDragging());

    m_list->SetActive(false);
    m_list->SetActive(true);
    // The finger that began the drag lifts 90 further on. Hiding has ended its drag, so the list
    // stays at 100.
    ReleaseAt(kMiddle + Vec2(0, 190));
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_NEAR(Offset(), 100, 0.01f);
}

} // namespace
