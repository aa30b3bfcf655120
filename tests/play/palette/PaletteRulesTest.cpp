/*
 * Checks the rules behind the palette: the order of its colours, the next colour for the brush,
 * how far the strip scrolls, which number colour is readable, and the wave painted over a picture.
 * Apart from the wave, which needs a node and frames, these are plain values and functions tested
 * without a scene.
 */
#include "engine/ui/Views.h"
#include "play/palette/ColorListItem.h"
#include "play/palette/ColorsBehaviour.h"
#include "play/palette/PaletteOrder.h"
#include "play/palette/PaletteStrip.h"
#include "support/EngineTest.h"

namespace Palwick {
namespace {

using testing::ElementsAre;

/// Five colours, of which these are finished, in this order.
PaletteOrder WithFinished(const std::vector<int>& finished)
{
    // The index i records when a colour was finished, so {3, 1} means 3 came before 1.
    std::vector<PaletteOrder::ColorState> colors(5);
    for (int i = 0; i < std::ssize(finished); ++i)
        colors[finished[i]] = {true, i};
    return PaletteOrder(colors);
}

TEST(PaletteOrderTest, FinishedColoursFollowTheOthersAndMoveOnlyWhenItSettles)
{
    PaletteOrder order = WithFinished({3, 1});
    EXPECT_THAT(order.Shown(), ElementsAre(0, 2, 4, 3, 1));
    // Numbers count from 1, so index 3 has number 4. With nothing finished the answer is 1.
    EXPECT_EQ(order.HighestFinishedNumber(), 4);
    EXPECT_EQ(WithFinished({}).HighestFinishedNumber(), 1);

    order.Finish(0);
    order.Finish(2);
    // Colour 4 still stands behind 0 and 2, which have just been finished, and its target is the
    // front. Settle then makes the move.
    EXPECT_EQ(order.PlaceOf(4), 2);
    EXPECT_EQ(order.TargetPlaceOf(4), 0);
    EXPECT_EQ(order.FinishedCount(), 4);
    order.Settle();
    EXPECT_THAT(order.Shown(), ElementsAre(4, 3, 1, 0, 2));
}

TEST(PaletteOrderTest, ChoosesTheBrushsNextColour)
{
    // By number the search goes upwards from the selected colour and wraps round, so 1 leads to 3,
    // or to 0 when 1 to 4 are finished. Otherwise the first unfinished colour shown is taken. An
    // unfinished selection needs no successor.
    const struct {
        std::vector<int> finished;
        int selected;
        bool byNumber;
        std::optional<int> next;
    } cases[] = {
        {{0}, -1, true, 1},
        {{}, 1, true, std::nullopt},
        {{1, 2}, 1, true, 3},
        {{1, 2}, 1, false, 0},
        {{1, 2, 3, 4}, 1, true, 0},
        {{0, 1, 2, 3, 4}, 1, true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFinished(c.finished).NextForBrush(c.selected, c.byNumber), c.next) << &c - cases;
}

TEST(PaletteStripTest, ScrollsNoFurtherThanItMustOrCan)
{
    // Results are fractions of the scroll range of 1160. With the view of 640 that makes a strip
    // of 1800, or 90 for each colour, so six colours fit without scrolling.
    constexpr PaletteStrip strip{.count = 20, .viewWidth = 640};
    EXPECT_EQ(strip.Centring(2), 0);
    EXPECT_FLOAT_EQ(strip.Centring(10), 630.0f / 1160);
    EXPECT_EQ(strip.Centring(19), 1);
    EXPECT_EQ((PaletteStrip{.count = 6, .viewWidth = 640}.Centring(5)), 0);

    EXPECT_EQ(strip.ShowingNeighbours(5, 0), std::nullopt);
    // Neighbour 7 ends at 725, which is 85 beyond the view. In the next case the strip goes back
    // to 365, where neighbour 4 begins.
    EXPECT_EQ(strip.ShowingNeighbours(6, 0), 85.0f / 1160);
    EXPECT_EQ(strip.ShowingNeighbours(5, 400), 365.0f / 1160);
    EXPECT_EQ(strip.ShowingNeighbours(19, 1160), std::nullopt);
}

TEST(ColorListItemTest, NumbersAreBlackOnlyOnLightColours)
{
    EXPECT_TRUE(IsLightColor(Color::Hex(0xffff00)));
    EXPECT_FALSE(IsLightColor(Color::Hex(0xff0000)));
    // The limit lies between the greys 193 and 194.
    EXPECT_FALSE(IsLightColor(Color::Hex(0xc1c1c1)));
    EXPECT_TRUE(IsLightColor(Color::Hex(0xc2c2c2)));
}

using ColorsBehaviourTest = Testing::EngineTest;

TEST_F(ColorsBehaviourTest, PaintsOverWhatLiesAboveTheWaveInACopy)
{
    constexpr Color32 kRed{255, 0, 0};
    Texture original(Bitmap({20, 20}, kRed));
    Node& node = Picture(original).With<ColorsBehaviour>().BuildRoot();
    Tick(2);

    const Bitmap shown = node.Get<Image>().GetTexture()->Pixels();
    EXPECT_EQ(shown.At(4, 10), kRed) << "a crest";
    EXPECT_EQ(shown.At(4, 12), Color32());
    EXPECT_EQ(shown.At(13, 9), Color32()) << "a trough";
    // The source texture keeps its red where the shown one was painted over.
    EXPECT_EQ(original.Pixels().At(4, 12), kRed);
}

} // namespace
} // namespace Palwick
