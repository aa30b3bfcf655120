/*
 * Drives two pagers with flicks and direct calls, then waits for the glide to end and looks at
 * where the pages have come to rest. The tests of the snapping pager share a builder and find the
 * page in view by its name, while the scroll pager is judged by the position of its content.
 */
#include "engine/ui/ScrollView.h"
#include "support/StageTest.h"
#include "ui/widgets/pagers/UIScrollPage.h"
#include "ui/widgets/pagers/UISnapPage.h"

using namespace Palwick;
using namespace Testing;

namespace {

class PagerTest : public StageTest {
protected:
    UISnapPage& SnapPager(int pages, bool wraps, bool movesByItself = false)
    {
        // The name must be a number, since PageInView parses it. Each page is as large as the
        // view, so only one can be squarely in the middle.
        const auto page = [](int index) { return Box().Named(std::to_string(index)); };
        const View pager = Scroller(Axis::Horizontal, Grid(0, {600, 300}, {}, Times(pages, page))).Size(600, 300);
        Show(pager.With<UISnapPage>().Bind(m_pager).Set<UISnapPage>([=](UISnapPage& snap) {
            snap.wrapAround = wraps;
            snap.autoMove = movesByItself;
        }));
        return *m_pager;
    }

    /// Once the glide is over; -1 unless a page is squarely in view.
    int PageInView()
    {
        RunFor(0.3f);
        for (Node* page : m_pager->AllElements())
            if (std::abs(ScreenPositionOf(*page).x - kMiddle.x) < 0.01f) return std::stoi(page->Name());
        return -1;
    }

    Ref<UISnapPage> m_pager;
};

TEST_F(PagerTest, ALongDragOrAFlickTurnsThePageUpToTheEnds)
{
    UISnapPage& pager = SnapPager(3, false);
    std::vector<Ref<Image>> dots;
    Show(Row(0, Times(3, [&](int) { return Box(Shape(kBlack).Bind(dots)); })));
    pager.SetDots(dots);

    // Distance, seconds and the page expected, each starting from the page where the last drag
    // ended. A slow drag of 25 springs back, but the same 25 in no time is a flick and turns the
    // page; a slow 60 is long enough. The first drag and the -200 push against the ends and change
    // nothing.
    const std::tuple<float, float, int> drags[] = {
        {100, 0.3f, 0}, {-25, 0.3f, 0}, {-25, 0, 1}, {-60, 0.3f, 2}, {-200, 0.3f, 2}, {60, 0.3f, 1}};
    for (const auto& [distance, seconds, page] : drags) {
        Flick(kMiddle, kMiddle + Vec2(distance, 0), seconds);
        EXPECT_EQ(PageInView(), page) << distance;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i]->IsActive(), i == page);
    }
}

TEST_F(PagerTest, AWrappingPagerCyclesBothWaysAndByItself)
{
    UISnapPage& pager = SnapPager(5, true, true);
    int expected = 0;
    for (const int step : {1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1}) {
        step > 0 ? pager.SnapToNext() : pager.SnapToPrev();
        // Adding 5 keeps the remainder from going negative: a step back from 0 gives (0 - 1 + 5) %
        // 5 = 4.
        expected = (expected + step + 5) % 5;
        EXPECT_EQ(PageInView(), expected);
        EXPECT_EQ(pager.CurrentIndex(), expected);
    }
    // Six steps forward and seven back end on page 4, so page 0 means one turn by itself, across
    // the wrap. None came during the loop, though its 13 waits of 0.3 seconds add up to 3.9.
    RunFor(2);
    EXPECT_EQ(PageInView(), 0);
}

TEST_F(PagerTest, AnEmptyPagerIsHarmlessAndEditsKeepThePageInView)
{
    UISnapPage& pager = SnapPager(0, true);
    pager.SnapToNext();
    pager.PopLayoutElement();
    pager.ShiftLayoutElement();
    EXPECT_EQ(pager.CurrentIndex(), 0);
    RunFor(1);

    // The 6 goes in before the 7 and is then taken out again, so the index of the 7 changes twice
    // while it must stay in view.
    pager.PushLayoutElement(m_canvas->AddChild("7"));
    pager.UnshiftLayoutElement(m_canvas->AddChild("6"));
    EXPECT_EQ(PageInView(), 7);
    pager.ShiftLayoutElement();
    EXPECT_EQ(PageInView(), 7);
}

TEST_F(PagerTest, TheScrollPagerTurnsOnAFlickOrHalfAPage)
{
    // The content is three pages of 640, so it rests at x = 640, 0 or -640, and 640 shows the
    // first page.
    Node& node = Show(Box(Box().Size(1920, 300).At(Anchor::Center, {640, 0})).Size(640, 300));
    Node& content = node.Child(0);
    node.Add<ScrollView>(Axis::Horizontal).SetContent(content);
    node.Add<UIScrollPage>().contentTrans = content;

    // Half a page is 320: a slow 300 falls back and a slow 400 turns, while 30 is enough when
    // quick. The last flick finds no further page.
    const std::tuple<float, float, float> drags[] = {
        {-300, 1, 640}, {-30, 0.1f, 0}, {-400, 1, -640}, {-30, 0.1f, -640}};
    for (const auto& [distance, seconds, x] : drags) {
        Flick({600, kMiddle.y}, {600 + distance, kMiddle.y}, seconds);
        RunFor(1);
        EXPECT_NEAR(content.LocalPosition().x, x, 0.1f) << distance;
    }
}

} // namespace
