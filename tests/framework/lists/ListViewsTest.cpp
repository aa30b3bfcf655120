/*
 * Checks which cells the list views show, where they place them and how they reuse them while
 * scrolling, jumping and resizing. Build makes a list in its own canvas, binds it to m_list and
 * names every rendered cell after its item, so Shown and PlaceOf can find items by node name. A
 * second Build in a test points m_list at the new list. Positions are measured from the list's
 * centre, so its top left corner is (-300, 500).
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Views.h"
#include "framework/lists/IUListItemView.h"
#include "framework/lists/ScrollRectProtect.h"
#include "framework/lists/UGridListView.h"
#include "framework/lists/USimpleDiffSizeListView.h"
#include "framework/lists/USimpleListView.h"
#include "framework/util/Utilities.h"
#include "support/EngineTest.h"

namespace Zeltor {
namespace {

using testing::ElementsAre;

/// Odd items are three times as long as even ones.
struct UnevenItem : IUListItemView {
    Vec2 GetItemSize(int index) const override { return {100, index % 2 == 1 ? 300 : 100}; }
};

/// Writes down what its hooks are told.
struct WatchedGrid : UGridListView {
    using UGridListView::UGridListView;
    void OnClickItem(int index) override { tapped = index; }
    void OnProgress(float share) override { progress = share; }

    int tapped = -1;
    float progress = -1;
};

class ListViewsTest : public Testing::EngineTest {
protected:
    /// A list of 600 by 1000, whose cells are named after the items that they show.
    template <class List>
    List& Build(const View& cell, ListOptions options, int count)
    {
        Make<Canvas>().Holding(Make<List>(cell, options).Size(600, 1000).Bind(m_list)).BuildRoot();
        const auto render = [this](Node& node, int index) {
            node.SetName(std::to_string(index));
            ++m_renders;
        };
        m_list->SetCellRenderer({this, render});
        m_list->SetDataCount(count);
        return static_cast<List&>(*m_list);
    }

    UGridListView& BuildGrid(int count) { return Build<UGridListView>(View().Size(290), {.spacing = {10, 10}}, count); }

    void ScrollTo(float y)
    {
        m_list->Content().SetAnchoredY(y);
        Tick();
    }

    std::vector<int> Shown() const
    {
        std::vector<int> indices;
        // Inactive cells stay among the children under their old names, so they must be left out.
        for (const Node* cell : m_list->Content().Children())
            if (cell->IsActive()) indices.push_back(std::stoi(cell->Name()));
        // Reused cells keep their place among the children, which therefore need not follow item
        // order.
        std::ranges::sort(indices);
        return indices;
    }

    /// Of a cell's centre, from the list's, in whole units.
    std::pair<long, long> PlaceOf(int index) const
    {
        const Node* cell = m_list->Content().FindChild(std::to_string(index));
        if (!cell) return {LONG_MAX, LONG_MAX};
        const Vec2 place = m_list->GetNode().ToLocal(cell->WorldPosition());
        return {std::lround(place.x), std::lround(place.y)};
    }

    Ref<IUListView> m_list;
    int m_renders = 0;
};

TEST_F(ListViewsTest, AGridLaysRowsFromItsTopLeftBelowThePadding)
{
    const ListOptions options{.spacing = {10, 10}, .padding = {5, -100}, .lastPadding = {0, 50}};
    Build<UGridListView>(View().Size(290), options, 7);
    // Seven items in two columns take four rows: 100 + 1160 + 30 + 50 = 1340. The top padding of
    // 100 is written as a negative y.
    EXPECT_EQ(m_list->Content().Size(), Vec2(600, 100 + 4 * 290 + 3 * 10 + 50));
    // Half a cell is 145, so x is -300 + 5 + 145 and y is 500 - 100 - 145. Item 3 lies one step of
    // 300 further right and down.
    EXPECT_EQ(PlaceOf(0), std::pair(-150L, 255L));
    EXPECT_EQ(PlaceOf(3), std::pair(150L, -45L));
}

TEST_F(ListViewsTest, AGridRecyclesAScreenfulOfCellsRowByRow)
{
    BuildGrid(5000);
    const Node* cellOfNine = m_list->Content().FindChild("9");
    ScrollTo(299);
    // A row step is 300, so at 299 the first row still counts and the ten cells of the first
    // screen suffice without a new render.
    EXPECT_EQ(m_renders, 10);
    ScrollTo(301);
    // Just past 300 the first row's two cells are free to show items 10 and 11. The cell of item 9
    // keeps its item.
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(cellOfNine->Name(), "9");

    m_list->Scroll().SetNormalizedPosition({0, 0});
    Tick();
    // The last item ends at the bottom edge: -500 + 145 = -355.
    EXPECT_EQ(PlaceOf(4999), std::pair(145L, -355L));
    EXPECT_EQ(m_list->Content().ChildCount(), 10);

    m_list->SetDataCount(3);
    RunFor(3);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    m_list->SetDataCount(0);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(ListViewsTest, AJumpBringsTheItemToTheStartOfEitherAxis)
{
    int arrivals = 0;
    UGridListView& grid = BuildGrid(5000);
    grid.Jump2Index(3001, {this, [&] { ++arrivals; }});
    RunFor(1);
    EXPECT_EQ(arrivals, 1);
    // Item 3001 is in the right column, and its row touches the top edge: 500 - 145 = 355.
    EXPECT_EQ(PlaceOf(3001), std::pair(145L, 355L));
    grid.Jump2Top();
    RunFor(0.3f);
    EXPECT_EQ(PlaceOf(0), std::pair(-155L, 355L));

    Build<UGridListView>(View().Size(200, 500), {.layout = Layout::Horizontal}, 100).Jump2Index(41);
    RunFor(0.3f);
    // Two cells of 500 fill the height, so item 41 is the lower one of its column. That column
    // starts at the left edge: x is -300 + 100.
    EXPECT_EQ(PlaceOf(41), std::pair(-200L, -250L));
}

TEST_F(ListViewsTest, ASubclassHearsOfTapsAndOfHowFarItHasScrolled)
{
    const auto& grid = Build<WatchedGrid>(View().Size(290), {.spacing = {10, 10}}, 28);
    EXPECT_FLOAT_EQ(grid.progress, 1.0f / 20);
    ScrollTo(600);
    // Scrolling by 600 passes two rows of two items, and the share grows by a twentieth for each.
    EXPECT_FLOAT_EQ(grid.progress, 5.0f / 20);

    const Vec2 position = WorldToScreen(grid.Content().FindChild("7")->WorldPosition());
    Input::S().PressPointer(0, position);
    Tick();
    EXPECT_EQ(Palwick::Utilities::MousePosition(), position);
    Input::S().ReleasePointer(0, position);
    Tick(2);
    EXPECT_EQ(grid.tapped, 7);
    EXPECT_EQ(Palwick::Utilities::MousePosition(), Vec2());
}

TEST_F(ListViewsTest, NothingToShowOrNoRoomDividesByNothing)
{
    // Neither an empty list nor cells without a size may upset a jump; coming through the run is
    // the whole test.
    BuildGrid(0).Jump2Index(3);
    Build<USimpleListView>(View(), {}, 4).Jump2Index(2);
    RunFor(0.3f);

    Build<UGridListView>(View().Size(700), {}, 2);
    EXPECT_TRUE(Logged("ScrollRect size is too small to contain even one item"));
    // A cell wider than the list is still laid out, one to a row: 2 * 700.
    EXPECT_EQ(m_list->Content().Size().y, 1400);
}

TEST_F(ListViewsTest, AListThatIsResizedFillsItsNewRoom)
{
    BuildGrid(100).GetNode().SetSize({600, 2000});
    // Seven rows of 300 are needed to cover 2000, and one more for a partly scrolled row: 8 * 2 =
    // 16.
    EXPECT_EQ(Shown().size(), 16);
}

TEST_F(ListViewsTest, ASimpleListShowsItsLastItemsAndAlignsItsCells)
{
    Build<USimpleListView>(View().Size(100, 300), {.alignment = Alignment::Right}, 7);
    ScrollTo(1100);
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(PlaceOf(6), std::pair(250L, -350L));

    Build<USimpleListView>(View().Size(100), {.layout = Layout::Horizontal, .alignment = Alignment::Top}, 2);
    EXPECT_EQ(PlaceOf(1), std::pair(-150L, 450L));

    Build<USimpleListView>(View().Size(100), {}, 3);
    RunFor(1);
    // The three cells are shorter than the view and come to rest in its middle.
    EXPECT_EQ(PlaceOf(1), std::pair(0L, 0L));
}

TEST_F(ListViewsTest, UnevenItemsFollowEachOtherAndFillTheView)
{
    Build<USimpleDiffSizeListView>(Make<UnevenItem>(), {.spacing = {0, 10}}, 20);
    // The items take 4000, and a gap of 10 precedes each of the 20, the first included.
    EXPECT_EQ(m_list->Content().Size().y, 4200);
    ScrollTo(400);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Item 2 starts at 10 + 100 + 10 + 300 + 10 = 430, so its centre is at 480. Scrolled by 400
    // that is 80 below the top: 500 - 80 = 420.
    EXPECT_EQ(PlaceOf(2), std::pair(0L, 420L));
    EXPECT_EQ(PlaceOf(3), std::pair(0L, 210L));
}

TEST_F(ListViewsTest, AProtectedListNeverPassesItsEnd)
{
    BuildGrid(100).GetNode().Add<ScrollRectProtect>();
    ScrollTo(-200);
    EXPECT_NEAR(m_list->Content().AnchoredPosition().y, 0, 0.01);
}

} // namespace
} // namespace Zeltor
