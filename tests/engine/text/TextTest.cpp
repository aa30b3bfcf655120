/*
 * Checks text from markup to pixels. Labels are built into a canvas made at launch and laid out at
 * once, so their sizes can be read without waiting for a frame. Where looks matter, a test takes a
 * screenshot and measures the rectangle around the pixels of a wanted colour, in coordinates whose
 * origin is the middle of the screen. Since a screenshot holds whatever is visible, labels that
 * are done with are switched off before the next one is measured.
 */
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class TextTest : public EngineTest {
protected:
    void OnLaunched() override { m_canvas = Make<Canvas>().BuildRoot(); }

    Text& Show(const View& label)
    {
        Node& node = label.BuildIn(m_canvas);
        ResolveLayout(node);
        return node.Get<Text>();
    }

    /// Around the pixels of the screen that pass the test, from the screen's middle.
    static Rect BoundsOf(bool (*isWanted)(Color32))
    {
        const Bitmap screen = Renderer::S().Screenshot();
        // Starts at the far corner, and the maximum at zero, so the first wanted pixel sets both.
        // With no such pixel the two stay crossed, and the rectangle is no usable one.
        Vec2 min = screen.size.AsVec2();
        Vec2 max;
        for (size_t i = 0; i < screen.pixels.size(); ++i) {
            if (!isWanted(screen.pixels[i])) continue;
            const Vec2 pixel(i % screen.size.width, i / screen.size.width);
            min = {std::min(min.x, pixel.x), std::min(min.y, pixel.y)};
            // A pixel reaches to the start of the next, hence the 1: columns 10 to 12 give 10 to
            // 13, a width of 3.
            max = {std::max(max.x, pixel.x + 1), std::max(max.y, pixel.y + 1)};
        }
        return Rect::Between(min - screen.size.AsVec2() / 2, max - screen.size.AsVec2() / 2);
    }

    static Rect Ink()
    {
        return BoundsOf([](Color32 pixel) { return pixel.g < 128; });
    }

    Ref<Node> m_canvas;
};

TEST(Markup, TakesWhatItUnderstandsAndShowsTheRest)
{
    // A span is described as its text, then " red" and its size if set, then a bar. Closing a tag
    // returns to the style around it, and an unclosed one lasts to the end. Unknown tags, colour
    // names, negative sizes and unfinished tags stay as text.
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#ff0000>b<size=30>c</size></color>d", "a|b red|c red 30|d|"},
        {"+5#coin#!", "+5|coin|!|"},
        {"<b>1 < 2</b> & </color>", "<b>1 < 2</b> & </color>|"},
        {"<color=red>a<size=-1>b<size=", "<color=red>a<size=-1>b<size=|"},
        {"<size=30>open", "open 30|"},
    };
    for (const auto& [markup, expected] : cases) {
        std::string described;
        for (const Span& span : ParseMarkup(markup))
            described += fmt::format("{}{}{}|", span.isCoin ? "coin" : span.text,
                span.color == Color{1, 0, 0} ? " red" : "", span.size ? fmt::format(" {}", *span.size) : "");
        EXPECT_EQ(described, expected);
    }
}

TEST_F(TextTest, OneLabelHoldsEveryScript)
{
    Text& text = Show(Label("Colour Tiếng Việt ưở ğışİ Раскраска їє 색칠하기 ぬりえ 涂色游戏 塗色遊戲", {}));
    EXPECT_EQ(text.MissingGlyphCount(), 0);
    // The label has 47 characters besides its spaces, with four vertices for each; spaces add
    // none.
    EXPECT_EQ(text.GetMesh().vertices.size(), 4u * 47);

    text.SetText("ᚠᚢ");
    EXPECT_EQ(text.MissingGlyphCount(), 2);
    // These bytes are not valid UTF-8, and the text must still be measured.
    text.SetText("bad \xff\xfe bytes");
    EXPECT_GT(text.PreferredWidth(), 0);
}

TEST_F(TextTest, CapitalsAndIconsSitInTheMiddle)
{
    Text& text = Show(Label("HOH", {.size = 60}).Size(300, 100));
    EXPECT_LE(Ink().Center().Length(), 1.0f);
    EXPECT_NEAR(Ink().height, 42, 2);

    text.SetStyle({.size = 96, .font = Font::Icons});
    text.SetText("check_box_outline_blank");
    EXPECT_EQ(Ink(), (Rect{-36, -36, 72, 72}));
}

TEST_F(TextTest, WrapsAndShrinksToStayInItsRectangle)
{
    const std::string words = "Colour every region by its number to finish the picture";
    Text& text = Show(Label(words, {.wraps = true}).Width(300));
    // The words take three lines at this width, so the height is three times that of the text on a
    // single unbounded line.
    EXPECT_FLOAT_EQ(text.GetNode().Size().y, 3 * text.Measure(kUnbounded).y);
    EXPECT_EQ(text.ShrinkFactor(), 1);
    text.SetActive(false);

    for (const bool wraps : {true, false}) {
        Text& cramped = Show(Label(words, {.wraps = wraps}).Size(300, 50));
        // Wrapping uses the height as well, so the wrapped label needs to shrink less than the one
        // on a single line.
        EXPECT_THAT(cramped.ShrinkFactor(), testing::AllOf(testing::Lt(1), testing::Gt(wraps ? 0.65f : 0.35f)));
        // The label covers (-150, -25) to (150, 25), and one pixel more is allowed on each side
        // for soft edges. Ink that the intersection leaves unchanged lies wholly inside.
        EXPECT_EQ(Ink().Intersection({-151, -26, 302, 52}), Ink());
        cramped.SetActive(false);
    }
}

TEST_F(TextTest, SpansAndTheCoinKeepTheirOwnColours)
{
    Show(Label("I <color=#ff0000>I</color> #coin#", {.size = 60, .color = {0, 0, 1}}));
    const Rect blue = BoundsOf([](Color32 pixel) { return pixel == Color32{0, 0, 255}; });
    const Rect red = BoundsOf([](Color32 pixel) { return pixel == Color32{255, 0, 0}; });
    const Rect gold = BoundsOf([](Color32 pixel) { return pixel.r > 220 && pixel.g > 150 && pixel.b < 90; });
    // The comparisons below mean nothing for a colour that was not found, so the test stops here.
    ASSERT_FALSE(blue.IsEmpty() || red.IsEmpty() || gold.IsEmpty());
    EXPECT_LT(blue.Max().x, red.x);
    EXPECT_LT(red.Max().x, gold.x);
}

TEST_F(TextTest, LabelsOutliveAFullAtlas)
{
    Show(Label("Steady", {}));
    const Bitmap before = Renderer::S().Screenshot();
    const Ref<Texture> first = GlyphAtlas::S().Current();
    Text& filler = Show(Label("ABCDEFGHKMNOQRSUW", {.shrinks = false}).Hidden());
    // Each new size adds glyphs until the first atlas texture is gone. The filler may not shrink,
    // or sizes would repeat, and it is hidden to stay out of the screenshot.
    for (float size = 255; first; --size) {
        filler.SetFontSize(size);
        filler.GetMesh();
    }
    // The steady label lost the texture it was drawn from, and must look the same from the new
    // one.
    EXPECT_TRUE(Renderer::S().Screenshot().pixels == before.pixels);
}

} // namespace
