/*
 * Draws small scenes and compares the pixels on screen, the node a touch finds, the draw list and
 * the pixels a texture gives back with what they should be. The fixture builds a canvas at launch,
 * Show adds views to it as children, later ones in front unless sorted otherwise, and Near reads a
 * pixel relative to the middle of the screen, with y pointing up. Some calls to Near are there
 * only to have the scene drawn, since drawing decides what a texture holds. The tests own their
 * textures and materials and keep them alive for as long as the pictures should show them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/TextureStorage.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/Views.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

#include <span>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Half of 640 by 1136, where a view shown without an anchor has its centre.
constexpr Vec2 kMiddle{320, 568};

/// A row of red squares, ten units each, too many to be batched.
class Squares : public Graphic {
public:
    // Four vertices in a row belong to each square, so square 19'000 starts at vertex 76'000. For
    // a square past the last one, EditVertices is expected to throw.
    void Paint(size_t square, Color color)
    {
        for (Vertex& vertex : std::span(EditVertices(4 * square, 4), 4))
            vertex.color = color.To32();
    }

private:
    void BuildMesh(Mesh& mesh) override
    {
        // At four vertices a square this makes 20'000 squares, the last at x = 199'990, and more
        // vertices than the 65'536 that a sixteen-bit index can tell apart.
        for (float x = 0; mesh.vertices.size() < 80'000; x += 10)
            mesh.AddQuad({x, 0, 10, 10}, kRed.To32());
    }
};

/// A black "0" from the glyph sheet, 400 units to the em.
class Zero : public Graphic {
    void BuildMesh(Mesh& mesh) override
    {
        const GlyphSheet::Glyph& glyph = GlyphSheet::Of("10").At(1);
        // Taking off the centre of the ink, not of the quad, puts the middle of the digit's hole
        // on the node's origin, whatever margin the quad has.
        const auto place = [&](Vec2 corner) { return (corner - glyph.ink.Center()) * 400; };
        SetTexture(GlyphSheet::Of("10").GetTexture());
        mesh.AddQuad(Rect::Between(place(glyph.quad.Min()), place(glyph.quad.Max())), kBlack.To32(), glyph.uv);
    }
};

/// The same square over and over, red but for the last time, in a mesh too large to be batched.
class Overdrawn : public Graphic {
    void BuildMesh(Mesh& mesh) override
    {
        // The colour is chosen before the quad is added: at 596 vertices the 150th and last square
        // is due, and it alone is green.
        while (mesh.vertices.size() < 600)
            mesh.AddQuad({-100, -100, 200, 200}, (mesh.vertices.size() < 596 ? kRed : kGreen).To32());
    }
};

/// Red and blue stripes a texel wide, which any smaller copy blurs into purple.
Bitmap Stripes()
{
    Bitmap stripes({64, 64}, kRed.To32());
    for (int y = 0; y < 64; ++y)
        for (int x = 1; x < 64; x += 2)
            stripes.At(x, y) = kBlue.To32();
    return stripes;
}

/// A distance field of a vertical stroke three pixels wide down the middle.
Bitmap LineField()
{
    Bitmap field({96, 96});
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            field.At(x, y) = kBlack.WithAlpha(0.5f + (1.5f - std::abs(static_cast<float>(x) - 47.5f)) / 8).To32();
    return field;
}

class DrawingTest : public EngineTest {
protected:
    void OnLaunched() override { m_canvas = Make<Canvas>().BuildRoot(); }

    Node& Show(const View& view) { return view.BuildIn(m_canvas); }
    // Squares block touches so that HitTest can find them; a test that compares pixels with
    // touches relies on it.
    static View Square(Color color, float side = 200) { return Shape(color).Size(side).BlocksTouches(); }
    static Color32 Near(float x, float y) { return PixelAt(kMiddle + Vec2(x, y)); }

    Ref<Node> m_canvas;
};

TEST_F(DrawingTest, SortingDecidesForPixelsAndTouchesAlike)
{
    Node& first = Show(Square(kRed));
    Node& second = Show(Square(kGreen));
    // Takes the colour and the touch at the same point, so that drawing and hit testing cannot
    // disagree about the order unnoticed.
    const auto expectInFront = [](const Node& node) {
        EXPECT_THAT(Near(0, 0), IsColor(node.Get<Image>().GetColor()));
        EXPECT_EQ(HitTest(kMiddle), &node);
    };
    expectInFront(second);
    first.Add<Sorting>(Layer::Default, 1);
    expectInFront(first);
    // The layer outranks the order within it: -5 on UILayer still beats 1 on Default.
    second.Add<Sorting>(Layer::UILayer, -5);
    expectInFront(second);
    // A disabled Sorting counts for nothing, so the node falls back to the canvas's own order,
    // behind the 1 of its sibling.
    second.Get<Sorting>().SetEnabled(false);
    expectInFront(first);
    first.SetActive(false);
    expectInFront(second);
}

TEST_F(DrawingTest, AMaskCutsPixelsAndTouchesUnlessSortingLiftsThemOut)
{
    // The square reaches 100 units from the middle but its box only 50, so the cut falls between
    // pixels 49 and 50.
    Node& inner = Show(Box(Square(kRed)).Size(100).Clipped()).Child(0);
    EXPECT_THAT(Near(49, 0), IsColor(kRed));
    EXPECT_THAT(Near(50, 0), IsColor(kWhite));
    EXPECT_EQ(HitTest(kMiddle + Vec2(49, 0)), &inner);
    EXPECT_EQ(HitTest(kMiddle + Vec2(51, 0)), nullptr);

    // A Sorting of its own takes the square out of the box's clipping: 80 lies outside the box,
    // but still within the square.
    inner.Add<Sorting>();
    EXPECT_THAT(Near(80, 0), IsColor(kRed));
    EXPECT_EQ(HitTest(kMiddle + Vec2(80, 0)), &inner);
}

TEST_F(DrawingTest, GroupsMultiplyAndOnlyTheirOwnSwitchLetsTouchesThrough)
{
    Node& outer = Show(Box(Square(kBlack).Alpha(0.5f)).Alpha(0.5f));
    Node& inner = outer.Child(0);
    // The two alphas multiply to 0.25, and that much black over white leaves 0.75.
    EXPECT_THAT(Near(0, 0), IsColor({0.75f, 0.75f, 0.75f}));

    // An alpha of 0 hides the square but leaves it in the way of touches; only SetShown(false)
    // lets them through.
    outer.Get<Group>().SetAlpha(0);
    EXPECT_THAT(Near(0, 0), IsColor(kWhite));
    EXPECT_EQ(HitTest(kMiddle), &inner);
    outer.Get<Group>().SetShown(false);
    EXPECT_EQ(HitTest(kMiddle), nullptr);
    EXPECT_FALSE(IsInteractableInTree(inner));

    // This frees the inner group from the outer one's alpha of 0 and from its being switched off,
    // so just its own 0.5 is left.
    inner.Get<Group>().SetIgnoresParents(true);
    EXPECT_THAT(Near(0, 0), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(HitTest(kMiddle), &inner);
    EXPECT_TRUE(IsInteractableInTree(inner));
}

TEST_F(DrawingTest, ShapesHaveSmoothEdgesHolesFillsAndShadows)
{
    Image& image = Show(Shape(kBlack, kFullyRound).Size(400)).Get<Image>();
    const Bitmap disc = Renderer::S().Screenshot();
    double area = 0;
    int softPixels = 0;
    // Each pixel adds its share of black, so the sum is the disc's area even where the edge is
    // soft: about 125'664 for a radius of 200. The rim is some 1'257 pixels long, which makes 500
    // soft pixels a modest demand.
    for (const Color32 pixel : disc.pixels) {
        area += 1 - pixel.r / 255.0;
        softPixels += pixel.r > 32 && pixel.r < 224;
    }
    EXPECT_NEAR(area, kPi * 200 * 200, 30);
    EXPECT_GT(softPixels, 500);

    // The outline leaves a ring between the radii 180 and 200, so 190 is ink and 170 is hole.
    // Three tenths of a turn cover its right side but not its left.
    image.SetOutlineWidth(20);
    image.SetFill(Image::Fill::Radial);
    image.SetFillAmount(0.3f);
    EXPECT_THAT(Near(190, 0), IsColor(kBlack));
    EXPECT_THAT(Near(170, 0), IsColor(kWhite));
    EXPECT_THAT(Near(-190, 0), IsColor(kWhite));

    image.SetOutlineWidth(0);
    image.SetFillAmount(1);
    // Moved down by 20, the shadow has its lower edge at -220, where the blur is at half strength.
    // Its upper edge is at 180, so 205 lies beyond the reach of a blur of 20.
    image.SetShadow({kBlack, 20, {0, -20}});
    EXPECT_THAT(Near(0, -220), IsColor({0.5f, 0.5f, 0.5f}, 10));
    EXPECT_THAT(Near(0, 205), IsColor(kWhite));
}

TEST_F(DrawingTest, ACardThatTurnsOverNarrowsAndThenShowsMirrored)
{
    Node& card = Show(Square(kRed).Holding(Square(kBlue, 40).Pin(Anchor::Right)));
    // The cosine of 60 degrees is a half: the card now ends near 50 instead of 100, and the blue
    // square moves from 60..100 to about 30..50. The height stays, so there is still red at y =
    // 95.
    card.SetRotationY(60);
    EXPECT_THAT(Near(40, 0), IsColor(kBlue));
    EXPECT_THAT(Near(-45, 95), IsColor(kRed));
    EXPECT_THAT(Near(55, 0), IsColor(kWhite));

    // Turned right over, the card is still drawn, with its right side on the left.
    card.SetRotationY(180);
    EXPECT_THAT(Near(-80, 0), IsColor(kBlue));
    EXPECT_THAT(Near(80, 0), IsColor(kRed));
}

TEST_F(DrawingTest, AnEffectRecoloursEveryRebuiltMeshWhileItIsEnabled)
{
    struct Greening : MeshEffect {
        void Modify(Mesh& mesh) override
        {
            for (Vertex& vertex : mesh.vertices)
                vertex.color = kGreen.To32();
        }
    };
    Node& node = Show(Make<Squares>());
    EXPECT_THAT(Near(5, 5), IsColor(kRed));
    Greening& effect = node.Add<Greening>();
    EXPECT_THAT(Near(5, 5), IsColor(kGreen));
    // BuildMesh makes the squares red again, so green here means that the effect ran on the new
    // mesh too.
    node.Get<Squares>().InvalidateMesh();
    EXPECT_THAT(Near(5, 5), IsColor(kGreen));
    effect.SetEnabled(false);
    EXPECT_THAT(Near(5, 5), IsColor(kRed));
}

TEST_F(DrawingTest, TexturesStandUprightAndDrawNothingOnceGone)
{
    Bitmap bitmap({2, 2}, kRed.To32());
    // Rows count from the bottom, so row 1 is the upper one on screen.
    bitmap.At(0, 1) = kBlue.To32();
    auto texture = std::make_unique<Texture>(bitmap);
    Show(Picture(*texture).Size(200));
    EXPECT_THAT(Near(-90, 90), IsColor(kBlue));
    EXPECT_THAT(Near(-90, -90), IsColor(kRed));
    EXPECT_EQ(texture->Pixels().pixels, bitmap.pixels);

    Show(Shape(kGreen).Fill()).SetAsFirstSibling();
    // Draws the scene while the texture still exists, so that the request taken below comes from
    // its destruction.
    Tick();
    texture.reset();
    EXPECT_TRUE(App().TakeDrawRequest());
    EXPECT_THAT(Near(0, 0), IsColor(kGreen));
}

TEST_F(DrawingTest, ATextureDecodedOnDemandWaitsUntilItIsFirstShown)
{
    Show(Shape(kGreen).Fill());
    int decodings = 0;
    Texture texture({2, 2}, [&] {
        ++decodings;
        return Bitmap({2, 2}, kBlue.To32());
    });
    Node& picture = Show(Picture(texture).Size(200).Hidden());
    EXPECT_THAT(Near(0, 0), IsColor(kGreen));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(decodings, 0);
    // Read, the pixels are not held: they are decoded again when drawn.
    EXPECT_EQ(texture.Pixels().pixels, Bitmap({2, 2}, kBlue.To32()).pixels);
    EXPECT_EQ(decodings, 1);

    picture.SetActive(true);
    EXPECT_THAT(Near(0, 0), IsColor(kBlue));
    // Once drawn, the pixels are held: this read adds no decoding, and the count of 2 is one for
    // the earlier read and one for the drawing.
    EXPECT_EQ(texture.Pixels().pixels, Bitmap({2, 2}, kBlue.To32()).pixels);
    EXPECT_EQ(decodings, 2);

    // Pixels of another size than was promised are not drawn beyond their end.
    Texture wrong({2, 2}, [] { return Bitmap({1, 1}, kRed.To32()); });
    // Nothing is drawn for it, so the blue picture beneath still shows.
    Show(Picture(wrong).Size(200));
    EXPECT_THAT(Near(0, 0), IsColor(kBlue));

    // Decoded ahead, as a loader may, it is not decoded again when drawn.
    Texture ahead({2, 2}, [&] {
        ++decodings;
        return Bitmap({2, 2}, kRed.To32());
    });
    EXPECT_FALSE(ahead.IsDecoded());
    // This is the third decoding, and the last: drawing the picture below must leave the count at
    // 3.
    ahead.Decode();
    EXPECT_TRUE(ahead.IsDecoded());
    Show(Picture(ahead).Size(200));
    EXPECT_THAT(Near(0, 0), IsColor(kRed));
    EXPECT_EQ(decodings, 3);
}

TEST_F(DrawingTest, AnImageDrawnSmallHoldsFewerPixelsUntilItIsDrawnLarge)
{
    const Bitmap stripes = Stripes();
    Texture texture({64, 64}, [&] { return stripes; });
    Show(Picture(texture).Size(6));
    EXPECT_THAT(Near(0, 0), IsColor((kRed + kBlue) * 0.5f, 24));
    // A quarter of 64 leaves 16 pixels a side, in which the stripes are lost. The full pixels read
    // next can therefore only come from decoding again.
    EXPECT_EQ(texture.StoredReduction(), 4);
    EXPECT_EQ(texture.Pixels().pixels, stripes.pixels);

    // Drawn large in the same frame as it is drawn small, it is whole again for both.
    Show(Picture(texture).Size(512));
    // Each texel is now 8 pixels wide, so 4 is the middle of one. Whichever stripe that is, red or
    // blue has to be nearly absent, while a blurred copy would have about half of both.
    const Color32 pixel = Near(4, 0);
    EXPECT_LT(std::min(pixel.r, pixel.b), 40) << "blurred";
    EXPECT_EQ(texture.StoredReduction(), 1);
    EXPECT_EQ(texture.Pixels().pixels, stripes.pixels);
}

TEST_F(DrawingTest, APatchLandsOnTheDecodedPixelsWhateverIsHeldOfThem)
{
    const Bitmap stripes = Stripes();
    Bitmap patched = stripes;
    patched.At(3, 5) = kGreen.To32();
    // Not yet decoded, held at a quarter, and held whole.
    for (const float drawnSide : {0.0f, 6.0f, 512.0f}) {
        Texture texture({64, 64}, [&] { return stripes; });
        Node& picture = Show(Picture(texture).Size(drawnSide > 0 ? drawnSide : 512).Hidden());
        // A side of 0 stands for a picture that stays hidden, so its patch arrives before anything
        // was decoded.
        if (drawnSide > 0) {
            picture.SetActive(true);
            Near(0, 0);
            EXPECT_EQ(texture.StoredReduction(), drawnSide < 64 ? 4 : 1);
        }
        // The patch is given in full-size pixels, also while only a 16 by 16 copy is held.
        texture.SetPatch(3, 5, Bitmap({1, 1}, kGreen.To32()));
        EXPECT_EQ(texture.Pixels().pixels, patched.pixels) << drawnSide;
        picture.Destroy();
    }
}

TEST_F(DrawingTest, ASmallCopyOfATextureIsItsMeanWithNoDarkFringe)
{
    Bitmap stripes({256, 256}, {0, 0, 0, 0});
    // The width is a multiple of four, so the red pixels line up in columns with three clear ones
    // between them.
    for (size_t i = 0; i < stripes.pixels.size(); i += 4)
        stripes.pixels[i] = kRed.To32();
    Texture texture(stripes);
    Show(Picture(texture).Size(30));
    // A quarter red over white gives {1, 0.75, 0.75}. Were the clear pixels' black averaged in
    // before weighting by alpha, red would fall to 0.25 * 0.25 + 0.75, about 0.81. Each screen
    // pixel spans over 8 texels, so neighbouring ones must agree.
    for (const float x : {0.0f, 1.0f, 2.0f})
        EXPECT_THAT(Near(x, 0), IsColor({1, 0.75f, 0.75f}, 4));
}

TEST_F(DrawingTest, ABlackOrWhiteTextureKeepsItsPixelsThroughEveryChange)
{
    Show(Shape(kGreen).Fill());
    // Odd widths pack rows of single bytes tightly.
    for (const Color ink : {kBlack, kWhite}) {
        // Five bytes a row is no multiple of four, the row alignment OpenGL assumes unless told
        // otherwise.
        Bitmap bitmap({5, 3}, ink.WithAlpha(0.5f).To32());
        bitmap.At(0, 0) = {0, 0, 0, 0};
        bitmap.At(4, 2) = ink.To32();
        Texture texture(bitmap);
        Image& image = Show(Picture(texture).Size(200)).Get<Image>();
        EXPECT_THAT(Near(0, 0), IsColor(((kGreen + ink) * 0.5f).WithAlpha(1), 2));
        EXPECT_EQ(texture.Pixels().pixels, bitmap.pixels);

        // A patch of another colour makes room for every colour, and keeps what was there.
        const Bitmap patch({1, 1}, kRed.To32());
        // Of 5 by 3 texels, (2, 1) is the one in the centre, so the patch is what Near(0, 0) sees.
        texture.SetPatch(2, 1, patch);
        bitmap.At(2, 1) = kRed.To32();
        EXPECT_THAT(Near(0, 0), IsColor(kRed, 8));
        EXPECT_EQ(texture.Pixels().pixels, bitmap.pixels);
        image.GetNode().Destroy();
    }
}

TEST_F(DrawingTest, AnOpaqueGreyTextureKeepsOnlyItsLevelsThroughEveryChange)
{
    Bitmap bitmap({5, 3}, {200, 200, 200, 255});
    bitmap.At(0, 0) = {0, 0, 0, 255};
    bitmap.At(4, 2) = {255, 255, 255, 255};
    Texture texture(bitmap);
    Show(Picture(texture).Size(200));
    EXPECT_TRUE(TextureStorage::Of(texture).IsOneChannel());
    EXPECT_TRUE(TextureStorage::Of(texture).IsOpaque());
    EXPECT_THAT(Near(0, 0), IsColor(Color::From({200, 200, 200, 255}), 1));
    EXPECT_EQ(texture.Pixels().pixels, bitmap.pixels);

    // Another grey keeps it as it is; a colour, or a clear pixel, makes room for every colour.
    for (const Color32 patch : {Color32{90, 90, 90, 255}, Color32{255, 0, 0, 255}}) {
        texture.SetPatch(2, 1, Bitmap({1, 1}, patch));
        bitmap.At(2, 1) = patch;
        EXPECT_THAT(Near(0, 0), IsColor(Color::From(patch), 8));
        EXPECT_EQ(texture.Pixels().pixels, bitmap.pixels);
        // True for the grey patch and false for the red one, which has no green.
        EXPECT_EQ(TextureStorage::Of(texture).IsOneChannel(), patch.g == 90);
    }
}

TEST_F(DrawingTest, LineArtKeepsItsWeightWhenSmallAndItsEdgeWhenLarge)
{
    Texture texture(LineField());
    Material sharp(Shader::DistanceField);
    Node& node = Show(Picture(texture).Size(96));
    node.Get<Image>().SetMaterial(sharp);

    for (const float scale : {0.2f, 0.35f, 1.0f, 6.0f}) {
        // Fractions of a pixel move the stroke across the pixel grid, where a careless edge would
        // gain or lose ink.
        for (const float shift : {0.0f, 0.25f, 0.5f}) {
            node.SetScale(scale);
            node.SetAnchoredX(shift);
            const Bitmap screen = Renderer::S().Screenshot();
            float ink = 0;
            int softPixels = 0;
            for (int x = 0; x < screen.size.width; ++x) {
                // Adds up the black along the middle row, which gives the stroke's width in
                // pixels: 0.6 at a scale of 0.2, and 18 at 6. At most two soft pixels for each
                // edge are allowed, even when it is enlarged.
                ink += 1 - Color::From(screen.At(x, 568)).r;
                softPixels += screen.At(x, 568).r > 0 && screen.At(x, 568).r < 255;
            }
            EXPECT_NEAR(ink, 3 * scale, 0.2f) << scale << " " << shift;
            EXPECT_LE(softPixels, 4);
        }
    }
}

TEST_F(DrawingTest, AnImageHeldSmallIsWholeAgainForAnotherShader)
{
    const Bitmap field = LineField();
    Texture texture({96, 96}, [&] { return field; });
    Node& small = Show(Picture(texture).Size(6));
    Near(0, 0);
    EXPECT_GT(texture.StoredReduction(), 1);

    // Hidden, it can neither add ink to the row measured below nor ask for a small copy.
    small.SetActive(false);
    Material sharp(Shader::DistanceField);
    Show(Picture(texture).Size(96)).Get<Image>().SetMaterial(sharp);
    const Bitmap screen = Renderer::S().Screenshot();
    float ink = 0;
    for (int x = 0; x < screen.size.width; ++x)
        ink += 1 - Color::From(screen.At(x, 568)).r;
    // At 96 units a texel covers one pixel, so the stroke has its own width of 3 again; a reduced
    // field would have lost its edge.
    EXPECT_NEAR(ink, 3, 0.2f);
    EXPECT_EQ(texture.StoredReduction(), 1);
}

TEST_F(DrawingTest, SheetDigitsAreSolidAtAnySize)
{
    Material sharp(Shader::DistanceField);
    Show(Make<Zero>()).Get<Zero>().SetMaterial(sharp);
    // Half the ink's width at 400 units to the em. The middle of the zero is its hole, and the
    // stroke ends at this distance, so 3 units to either side tell ink from paper.
    const float halfWidth = GlyphSheet::Of("10").At(1).ink.width * 200;
    EXPECT_THAT(Near(0, 0), IsColor(kWhite));
    EXPECT_THAT(Near(halfWidth - 3, 0), IsColor(kBlack));
    EXPECT_THAT(Near(halfWidth + 3, 0), IsColor(kWhite));
}

TEST_F(DrawingTest, ALargeMeshShowsEditsAlsoBeyondSixteenBits)
{
    Node& node = Show(Make<Squares>());
    // Brings square 19'000 to the middle of the screen, where 5 is inside it and 15 inside the
    // next.
    node.SetAnchoredX(-190'000);
    EXPECT_THAT(Near(5, 5), IsColor(kRed));
    node.Get<Squares>().Paint(19'000, kBlue);
    EXPECT_THAT(Near(5, 5), IsColor(kBlue));
    EXPECT_THAT(Near(15, 5), IsColor(kRed));
    EXPECT_THROW(node.Get<Squares>().Paint(20'000, kBlue), std::exception);
}

TEST_F(DrawingTest, OpaqueLayersHideWhatLiesBehindThemWhateverElseIsBlended)
{
    Show(Square(kBlack, 40).At(Anchor::Center, {-80, 0}));
    Show(Make<Overdrawn>());
    Show(Square(kBlue, 100).Alpha(0.5f));
    Show(Square(kBlack, 40).At(Anchor::Center, {40, 0}));
    const DrawList list = Paint(StackScreen(m_options.size), m_options.size, kWhite);
    // One call for each view, from back to front: the large mesh is the second, and the half-clear
    // blue square the third.
    ASSERT_EQ(list.calls.size(), 4);
    EXPECT_FALSE(list.calls[1].state.blends);
    EXPECT_TRUE(list.calls[2].state.blends);

    // Green here shows two things: the mesh hides the black square behind it, and its last square
    // wins over the 149 red ones in the same place.
    EXPECT_THAT(Near(-80, 0), IsColor(kGreen));
    EXPECT_THAT(Near(0, 0), IsColor({0, 0.5f, 0.5f}));
    EXPECT_THAT(Near(40, 0), IsColor(kBlack));
    EXPECT_THAT(Near(150, 0), IsColor(kWhite));
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotSubmitted)
{
    Show(Square(kRed));
    // Opaque and as large as the screen, it hides the square before it and becomes the background
    // itself, in place of the white asked for below.
    Show(Shape(kGreen).Fill());
    // This and the next three are in front of the green, but clear, above the screen, outside
    // their box's clipping, and above the screen again.
    Show(Square(kRed).Alpha(0));
    Show(Square(kRed).At(Anchor::Top, {0, 300}));
    Show(Box(Square(kRed, 20).At(Anchor::Right, {50, 0})).Size(100).Clipped());
    Show(Make<Squares>()).SetAnchoredY(1000);
    const DrawList list = Paint(StackScreen(m_options.size), m_options.size, kWhite);
    EXPECT_EQ(list.background, kGreen);
    EXPECT_TRUE(list.calls.empty());
}

TEST_F(DrawingTest, AStillSceneDrawsNoFrames)
{
    Text& text = Show(Label("Still", {})).Get<Text>();
    Text& hidden = Show(Label("Hidden", {}).Hidden()).Get<Text>();
    // Lets the first frames pass, so that what is counted afterwards comes from the changes below.
    Tick(2);
    const int64_t drawn = Renderer::S().FramesDrawn();
    EXPECT_GT(drawn, 0);

    // Setting what is already set, or changing what is hidden, must not ask for a frame.
    text.SetText("Still");
    text.SetAlpha(1);
    hidden.SetText("Changed");
    Tick(60);
    EXPECT_EQ(Renderer::S().FramesDrawn(), drawn);

    text.SetAlpha(0.5f);
    Tick(60);
    // One change costs one frame, however many ticks follow.
    EXPECT_EQ(Renderer::S().FramesDrawn(), drawn + 1);
}

TEST_F(DrawingTest, ACameraFilmsItsOwnRootWhenSomethingChanges)
{
    Node& stage = Make<Camera>().Size(400).Holding(Square(kRed).Pin(Anchor::TopLeft)).BuildRoot();
    Camera& camera = stage.Get<Camera>();
    // Ten units now fall on one pixel, so the square of 200 fills 20 by 20 pixels in the upper
    // left: columns 0 to 19 and rows 20 to 39. The two pixels read below touch at its corner.
    camera.SetTarget({40, 40});
    camera.SetBackground(kBlue);
    camera.Render();
    EXPECT_THAT(camera.ReadPixels().At(19, 20), IsColor(kRed));
    EXPECT_THAT(camera.ReadPixels().At(20, 19), IsColor(kBlue));
    // The stage is a root of its own, so neither the screen nor a touch meets it.
    EXPECT_THAT(Near(-10, 10), IsColor(kWhite));
    EXPECT_EQ(HitTest(kMiddle + Vec2(-10, 10)), nullptr);

    int frames = 0;
    camera.filmed.Add(this, [&] { ++frames; });
    camera.SetFilming(true);
    Show(Picture(camera.Target()).Size(400));
    Tick(10);
    stage.Child(0).Get<Image>().SetColor(kGreen);
    Tick(10);
    // Twenty ticks make two frames, as the scene changed just once after filming began.
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(Near(-100, 100), IsColor(kGreen));
}

TEST_F(DrawingTest, ALargeTextureShowsNothingOfTheOneWhosePlaceItTakes)
{
    constexpr PixelSize kLarge{1100, 1100};
    Image& image = Show(Picture().Size(100)).Get<Image>();
    for (const Color color : {kRed, kGreen, kBlue}) {
        Texture first(Bitmap(kLarge, color.To32()));
        Texture second(Bitmap(kLarge, kBlack.To32()));
        // Going back to the first texture shows that drawing the second did not overwrite it. Both
        // are gone at the end of the round, which leaves their places to the next colour's.
        for (const auto& [texture, expected] : {std::pair(&first, color), {&second, kBlack}, {&first, color}}) {
            image.SetTexture(*texture);
            EXPECT_THAT(Near(0, 0), IsColor(expected));
        }
    }

    // Given no pixels, it has to read as clear, even though textures of the same size have just
    // gone.
    Texture blank(kLarge);
    image.SetTexture(blank);
    Near(0, 0);
    EXPECT_EQ(blank.Pixels().At(500, 500).a, 0);
}

TEST_F(DrawingTest, DataTexturesKeepTheirBytesAsGivenOrDrawn)
{
    // Colours would be premultiplied, and a spare of line art's single channel would read its red as black.
    constexpr PixelSize kLarge{1100, 1100};
    {
        Texture lineArt(Bitmap(kLarge, kBlack.WithAlpha(0.5f).To32()));
        // Called for its effect: the texture gets its storage, which is free again when the block
        // ends.
        TextureStorage::Of(lineArt);
    }
    Texture ids(kLarge, Texels::DataBytes);
    Mesh triangle;
    triangle.vertices = {
        {{0, 0}, {}, {7, 9, 0, 255}}, {{1100, 0}, {}, {7, 9, 0, 255}}, {{0, 1100}, {}, {7, 9, 0, 255}}};
    // The triangle fills the half where x + y is below 1100. In the picture, (-30, -30) falls on
    // texel (220, 220), inside it, and (30, 30) on (880, 880), outside.
    triangle.AddTriangle(0, 1, 2);
    DrawFlat(triangle, ids, Color::From({200, 0, 0, 255}));
    // Reading back goes around the sampler, so only a shader that samples them sees how a spare of line art would read.
    Show(Picture(ids).Size(100));
    EXPECT_THAT(Near(-30, -30), IsColor(Color::From({7, 0, 0, 255}), 1));
    EXPECT_THAT(Near(30, 30), IsColor(Color::From({200, 0, 0, 255}), 1));
    // One byte is kept for each texel, so the 9 in green is dropped and alpha reads as 255.
    EXPECT_EQ(ids.Pixels().At(0, 0), (Color32{7, 0, 0, 255}));
    EXPECT_EQ(ids.Pixels().At(1099, 1099), (Color32{200, 0, 0, 255}));

    const Texture pairs(Bitmap({3, 1}, {5, 6, 7, 8}), Texels::DataPairs);
    TextureStorage::Of(pairs);
    EXPECT_EQ(pairs.Pixels().At(2, 0), (Color32{5, 6, 0, 255}));

    Texture data(Bitmap({2, 1}, {10, 20, 30, 40}), Texels::Data);
    TextureStorage::Of(data);
    // With an alpha of 3, premultiplying would ruin these bytes: 50 * 3 / 255 rounds to 1, which
    // would read back as 85.
    data.SetPatch(1, 0, Bitmap({1, 1}, {50, 60, 70, 3}));
    EXPECT_THAT(data.Pixels().pixels, ElementsAre(Color32{10, 20, 30, 40}, Color32{50, 60, 70, 3}));
}

TEST_F(DrawingTest, TheCanvasKeepsOneSideOfTheReferenceSize)
{
    // The smaller of the two ratios to 640 by 1136 is the scale. For 720 by 1600 that is 720 / 640
    // = 1.125, so the height becomes 1600 / 1.125 = 1422.2; for 768 by 1024 it is 1024 / 1136,
    // which widens the canvas to 852.
    const std::pair<PixelSize, Vec2> cases[] = {{{720, 1600}, {640, 1422.2f}}, {{768, 1024}, {852, 1136}}};
    for (const auto& [screen, canvas] : cases) {
        m_options.size = screen;
        // The size is set first because the canvas has to be built anew for it.
        Restart();
        EXPECT_LT((m_canvas->Size() - canvas).Length(), 0.1f);
        EXPECT_LT((WorldToScreen(m_canvas->WorldRect().Max()) - screen.AsVec2()).Length(), 0.01f);
        Show(Square(kRed, 10).Pin(Anchor::TopRight));
        EXPECT_THAT(PixelAt(screen.AsVec2() - Vec2(1, 1)), IsColor(kRed));
    }
}

} // namespace
