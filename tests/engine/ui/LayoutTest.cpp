/*
 * Builds small view trees, lets the layout run and compares the sizes and places with ones worked
 * out by hand. Prose makes leaves that wrap, Block makes leaves of fixed size, and Describe turns
 * a laid-out node into one line of text to compare. The later tests change or hide parts of a tree
 * and tick, to see what is laid out again and when a widget's hook runs.
 */
#include "engine/ui/Widget.h"
#include "support/StageTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

/// Wraps like a text of this length, in lines 10 high, whatever the fonts are.
struct Words : Component, Measurable {
    explicit Words(float length) : length(length) {}

    Vec2 Measure(float maxWidth) override
    {
        ++measurements;
        // The floor of 1 keeps a zero width out of the division below. A length of 200 offered 60
        // takes ceil(200 / 60) = 4 lines, so it is 40 high. The length must be above zero.
        const float width = std::min(length, std::max(maxWidth, 1.0f));
        return {width, 10 * std::ceil(length / width)};
    }

    float length;
    int measurements = 0;
};

View Prose(float length)
{
    return Box().With<Words>(length).Do([](Node& node) { node.EditHints().fitsContent = true; });
}

View Block(float width, float height)
{
    return Box().Size(width, height);
}

/// "WxH:" and then "left,top WxH" for each active child.
std::string Describe(const Node& node)
{
    std::string text = fmt::format("{:g}x{:g}:", node.Size().x, node.Size().y);
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        const Rect rect = child->LocalToParent().Bounds(child->LocalRect());
        const Rect outer = node.LocalRect();
        // Local y grows upwards, so the distance from the top is the parent's highest y minus the
        // child's.
        text += fmt::format(
            " {:g},{:g} {:g}x{:g};", rect.x - outer.x, outer.Max().y - rect.Max().y, rect.width, rect.height);
    }
    return text;
}

using LayoutTest = Testing::StageTest;

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceTheirChildren)
{
    const View square = Block(20, 20);
    // Padding runs left, top, right, bottom: the first row is 1 + 20 + 10 + 50 + 3 = 84 wide and 2
    // + 20 + 4 = 26 high. Growing children share what is left: a square leaves 80 of 100, which a
    // spacer and Grow(3) split into 20 and 60. Grid cells of width 0 share the width too, (110 -
    // 10) / 2 = 50 each.
    const std::pair<View, const char*> cases[] = {
        {Row(10, square, Prose(50)).Padding({1, 2, 3, 4}), "84x26: 1,2 20x20; 31,7 50x10;"},
        {Row(0, square, square).Width(100), "100x20: 30,0 20x20; 50,0 20x20;"},
        {Row(0, square, Prose(10)).Width(100).Justified(Align::End).Aligned(Align::End),
            "100x20: 70,0 20x20; 90,10 10x10;"},
        {Row(0, square, Spacer(), Prose(200).Grow(3)).Width(100), "100x40: 0,10 20x20; 20,20 20x0; 40,0 60x40;"},
        {Row(0, Prose(10).Grow(), Prose(40).Grow()), "80x10: 0,0 40x10; 40,0 40x10;"},
        {Row(0, square, Prose(30), Prose(100)).MaxWidth(100), "100x20: 0,0 20x20; 20,5 30x10; 50,0 50x20;"},
        {Row(0, Prose(100)).Size(20, 30), "20x30: 0,0 20x30;"},
        {Row(5, square.Hidden(), square), "20x20: 0,0 20x20;"},
        {Row(5, square.Hidden(), square).KeepingGaps(), "45x20: 25,0 20x20;"},
        {Row(0, square.Pivot(Anchor::TopLeft), Prose(8).Pin(Anchor::BottomRight)), "20x20: 0,0 20x20; 12,10 8x10;"},
        {Row(0, Box().Do([](Node& node) {
             node.SetSize({7, 9});
         })),
            "7x9: 0,0 7x9;"},
        {Column(5, square, Prose(150), Box().Height(2)).Width(100), "100x52: 40,0 20x20; 0,25 100x20; 0,50 100x2;"},
        {Column(0, Prose(30), Prose(150).MaxWidth(50)).Width(100).Aligned(Align::Start),
            "100x40: 0,0 30x10; 0,10 50x30;"},
        {Column(0, square, Box().Grow(), square).Height(100), "20x100: 0,0 20x20; 0,20 20x60; 0,80 20x20;"},
        {Column(0, Row(0, square, Column(0, Prose(200)))).Width(70), "70x40: 0,0 70x40;"},
        {Column(8), "0x0:"},
        {Grid(2, {20, 10}, {4, 2}, {Box(), square, Box()}), "44x22: 0,0 20x10; 24,0 20x10; 0,12 20x10;"},
        {Grid(2, {0, 10}, {10, 0}, {Box(), Box()}).Width(110), "110x10: 0,0 50x10; 60,0 50x10;"},
        {Box(Column(0, Prose(150)).DockBottom({10, 5})).Size(100), "100x100: 10,75 80x20;"},
        {Box(Prose(150)).Size(100), "100x100: -25,45 150x10;"},
        {Scroller(Axis::Vertical, Column(0, Prose(2000))).Size(100), "100x100: 0,0 100x200;"},
        {Scroller(Axis::Horizontal, Row(0, Prose(300), square)).Size(100), "100x100: 0,0 320x100;"},
    };
    for (const auto& [view, expected] : cases)
        EXPECT_EQ(Describe(Show(view)), expected);
}

TEST_F(LayoutTest, FollowsChangesByItselfAndForgetsWhatItStretched)
{
    Ref<Words> words;
    Ref<Node> square;
    Node& column =
        Column(0, Row(0, Prose(80).Bind(words)), Box().Height(2), Block(20, 20).Bind(square)).BuildIn(m_canvas);
    Tick();
    EXPECT_EQ(column.Size(), Vec2(80, 32));

    words->length = 30;
    // The field was changed directly, so the node has to be marked by hand; destroying the square
    // needs no such call.
    words->GetNode().InvalidateLayout();
    square->Destroy();
    Tick();
    // The box has no width of its own. If its stretched 80 were taken for one, the column could
    // not shrink to 30.
    EXPECT_EQ(Describe(column), "30x12: 0,0 30x10; 0,10 30x2;");
}

TEST_F(LayoutTest, LeavesUnchangedBranchesAndAnimatedChildrenAlone)
{
    Ref<Words> words;
    Ref<Node> moved;
    Ref<Node> other;
    Show(Column(0, Row(0, Prose(80).Bind(words)), Block(20, 20).Bind(moved), Block(20, 20).Bind(other)).Width(100));
    Tick();
    EXPECT_FALSE(m_canvas->IsLayoutDirty());

    moved->SetAnchoredX(33);
    const int measurements = words->measurements;
    for (int i = 0; i < 10; ++i) {
        other->AddChild();
        Tick();
    }
    // Ten rounds of changes in another branch may cost the prose two measurements at most, not one
    // for each round.
    EXPECT_LE(words->measurements, measurements + 2);
    EXPECT_EQ(moved->AnchoredPosition().x, 33);
}

TEST_F(LayoutTest, AHiddenNodeCanBeMeasuredWithoutKeepingItsPlace)
{
    Ref<Node> hidden;
    Node& column = Show(Column(0, Column(0, Prose(100)).Hidden().Bind(hidden), Prose(10)).Width(50));
    // Prose of 100 in a column 50 wide makes two lines, so the hidden branch measures 50x20. The
    // tick afterwards must still leave the column 10 high.
    ResolveLayout(*hidden);
    EXPECT_EQ(hidden->Size(), Vec2(50, 20));
    Tick();
    EXPECT_EQ(Describe(column), "50x10: 0,0 50x10;");
}

TEST_F(LayoutTest, ARealTextWrapsInANarrowRowAndNotInOneMadeToItsMeasure)
{
    Ref<Text> text;
    const View row = Row(7.3f, Block(33.3f, 10), Label("Colour every number you can find", {.wraps = true}).Bind(text));
    const float oneLine = Show(row).Size().y;
    EXPECT_EQ(text->ShrinkFactor(), 1);
    EXPECT_GT(Show(row.Width(200)).Size().y, 2 * oneLine);
    EXPECT_EQ(text->ShrinkFactor(), 1);
}

struct Card : Widget {
    View Layout() override { return Column(0, Prose(10).As("Title", title), Prose(20)); }
    // Counts the children the parent has when the hook runs; the count stays 0 for as long as the
    // hook has not run.
    void OnCreate() override { siblingsAtCreation = GetNode().Parent()->ChildCount(); }

    Ref<Words> title;
    int siblingsAtCreation = 0;
};

TEST_F(LayoutTest, AViewBuildsSeparateCopiesAndNoHookMeetsHalfOfOne)
{
    std::vector<Ref<Card>> cards;
    const View card = Make<Card>().Bind(cards);
    Show(Row(0, card, card.Hidden(), card.Named("Last")));

    ASSERT_EQ(cards.size(), 3);
    // All three cards are in the row before the first hook runs. The hidden one already has its
    // title, but no OnCreate yet.
    EXPECT_EQ(cards[0]->siblingsAtCreation, 3);
    EXPECT_EQ(cards[1]->siblingsAtCreation, 0);
    EXPECT_EQ(cards[1]->title->GetNode().Path(), "Canvas//Card/Title");
    EXPECT_EQ(cards[2]->title->GetNode().Path(), "Canvas//Last/Title");
}

} // namespace
