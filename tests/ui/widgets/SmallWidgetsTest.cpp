/*
 * Covers small widgets that have little in common: web images, a rounded image, content scaling,
 * texts, toggles and a slider made of several. The web image tests have a fixture that publishes
 * pictures as files, loads them by address and records how each load ended. The others build their
 * widget on the stage, run some frames and compare its geometry, text or state.
 */
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/Slider.h"
#include "framework/storage/WebCache.h"
#include "support/StageTest.h"
#include "ui/widgets/controls/MutiSlider.h"
#include "ui/widgets/controls/UIFixedToggle.h"
#include "ui/widgets/controls/UIToggleExt.h"
#include "ui/widgets/images/ContentMode.h"
#include "ui/widgets/images/UIRoundRawImage.h"
#include "ui/widgets/images/UIWebImage.h"
#include "ui/widgets/text/ArtText.h"
#include "ui/widgets/text/FPSDisplay.h"
#include "ui/widgets/text/UITextTypeWriter.h"
#include "ui/widgets/text/UIUnderLine.h"

using namespace Palwick;
using namespace Testing;

namespace {

using SmallWidgetsTest = StageTest;

class WebImageTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        Show(Picture().With<UIWebImage>().Bind(m_web));
        m_web->eventLoad.Add(this, [this](UIWebImage&, const std::string&, const std::optional<std::string>& error) {
            m_successes.push_back(!error);
        });
        Tick();
    }

    // Writes PNG bytes whatever the name ends in, and returns the address. Tests give each picture
    // its own width, by which ShownWidth tells them apart.
    std::string Publish(const std::string& name, int width)
    {
        Files::Write(m_folder / name, Bitmap({width, 2}).EncodePng());
        return "file://" + m_folder / name;
    }

    // The count is the total since SetUp, not the number of further loads, so later calls in a
    // test pass a higher number.
    bool AwaitLoads(size_t count)
    {
        return RunUntil([&] { return m_successes.size() == count; });
    }
    int ShownWidth() const { return m_web->image->GetTexture()->Width(); }

    Ref<UIWebImage> m_web;
    // One entry for each load event, in the order of arrival; true where it came without an error.
    std::vector<bool> m_successes;
};

TEST_F(WebImageTest, ShowsOnlyItsLatestAddressAndCachesEachInItsFormat)
{
    const std::string photo = Publish("photo.jpg", 4);
    const std::string drawing = Publish("drawing", 8);
    // Three calls but two loads: asking again for the address already set starts nothing new.
    m_web->SetURL(drawing);
    m_web->SetURL(photo);
    m_web->SetURL(photo);
    ASSERT_TRUE(AwaitLoads(2));
    EXPECT_EQ(ShownWidth(), 4);
    // These two bytes open a JPEG. The published file holds a PNG, so the cached copy was encoded
    // afresh to suit the .jpg in its address.
    EXPECT_TRUE(Files::Read(WebCache::S().GetFilePath(photo))->starts_with("\xff\xd8"));

    // With the source gone, a picture 8 wide can only come from the cache.
    Files::Remove(m_folder / "drawing");
    m_web->SetURL(drawing);
    ASSERT_TRUE(AwaitLoads(3));
    EXPECT_EQ(ShownWidth(), 8);
}

TEST_F(WebImageTest, AnUnreadableCachedFileIsEvictedEvenWithoutAnErrorTexture)
{
    const std::string url = Publish("picture.png", 4);
    // The source is sound and only its cached copy is not. The first load fails on that copy, and
    // the second can succeed only if the copy has been dropped.
    WebCache::S().CacheBytes(url, "rubbish");
    m_web->SetURL(url);
    ASSERT_TRUE(AwaitLoads(1));
    m_web->LoadImage();
    ASSERT_TRUE(AwaitLoads(2));
    EXPECT_THAT(m_successes, testing::ElementsAre(false, true));
}

TEST_F(SmallWidgetsTest, TheRoundImageCoversARoundedRectangle)
{
    // The radius is the shorter side over the divisor, 100 / 10 = 10; a divisor of zero or less
    // gives the largest one that fits, 50.
    for (const auto& [divisor, radius] : {std::pair(10.0f, 10.0f), {0.0f, 50.0f}, {-3.0f, 50.0f}}) {
        const Mesh& mesh = Show(Box().Size(100, 200)).Add<UIRoundRawImage>(divisor, 32).GetMesh();
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            // Half the determinant of two edges is a triangle's area. The absolute value makes the
            // winding irrelevant, and triangles that overlap would push the sum too high.
            area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
        }
        // Rounding takes the corners of a square around a circle off the rectangle: about 86 for a
        // radius of 10 and 2146 for 50. The tolerance allows for arcs made of straight pieces.
        EXPECT_NEAR(area, 20000 - (4 - kPi) * radius * radius, 5);
        EXPECT_NEAR(mesh.vertices.back().uv.y, radius / 200, 0.001f);
    }
}

TEST_F(SmallWidgetsTest, ContentModesScaleIntoTheParent)
{
    using enum ContentMode::EnumContentMode;
    // A child of 50 by 25 needs factors of 2 and 4 to fill a parent of 100. Fitting takes the
    // smaller for both axes, and filling with the aspect kept takes the larger.
    const std::pair<ContentMode::EnumContentMode, Vec2> cases[] = {
        {None, {1, 1}}, {ScaleToFill, {2, 4}}, {ScaleAspectFit, {2, 2}}, {ScaleAspectFill, {4, 4}}};
    for (const auto& [mode, scale] : cases) {
        Node& parent = Show(Box(Box().Size(50, 25).With<ContentMode>(mode)).Size(100));
        Tick(2);
        EXPECT_EQ(parent.Child(0).Scale(), scale);
    }
}

TEST_F(SmallWidgetsTest, TheTypewriterTypesWholeCharactersAndReportsOnce)
{
    Ref<Text> text;
    UITextTypeWriter& writer = Show(Label("塗り絵", {}).Bind(text)).Add<UITextTypeWriter>(0.5f);
    int done = 0;
    writer.textDoneCallback = {this, [&] { ++done; }};
    writer.StartPlayText();
    // Two characters after 0.75 seconds at 0.5 each mean that the first appears at once. Each
    // takes three bytes in UTF-8, so typing by bytes would show broken text.
    RunFor(0.75f);
    EXPECT_EQ(text->GetText(), "塗り");
    EXPECT_TRUE(writer.IsShowing());
    writer.ShowDirectly();
    // Long enough for the typing to have ended by itself, which must not report a second time.
    RunFor(2);
    EXPECT_EQ(text->GetText(), "塗り絵");
    EXPECT_EQ(done, 1);
}

TEST_F(SmallWidgetsTest, ArtTextAlignsItsPicturesAndLeavesGaps)
{
    Texture one(Bitmap({10, 20}));
    // The question mark has no picture and gets no child, but still takes up 10. The width is 10 +
    // 2 + 10 + 2 + 10 = 34, so centred text starts at -17, and the second picture's middle lies 24
    // after the first's.
    for (const auto& [align, left] :
        {std::pair(ArtTextAlign::Left, 0), {ArtTextAlign::Center, -17}, {ArtTextAlign::Right, -34}}) {
        Node& node = Show(Box().With<ArtText>(std::vector{ArtCharacter{one, "1"}}, align, 2.0f));
        node.Get<ArtText>().SetText("1?1");
        Tick();
        ASSERT_EQ(node.ChildCount(), 2);
        EXPECT_EQ(node.Child(0).LocalPosition(), Vec2(left + 5, 0));
        EXPECT_EQ(node.Child(1).LocalPosition(), Vec2(left + 29, 0));
    }
}

TEST_F(SmallWidgetsTest, TheUnderlineSpansItsTextAndTheFrameRateSettles)
{
    Node& link = Show(Label("Privacy policy", {}).With<UIUnderLine>());
    Node& meter = Show(Make<FPSDisplay>());
    RunFor(2);
    EXPECT_NEAR(link.FindChild("Underline")->Get<Text>().PreferredWidth(), link.Size().x, 13);
    // The meter's text is in the newest root of the scene. The count at the end shows that this
    // root goes away along with the meter.
    EXPECT_EQ(Scene::S().Roots().back()->FindInTree<Text>()->GetText(), "60 fps (16.7 ms)");
    meter.Destroy();
    Tick();
    EXPECT_EQ(Scene::S().Roots().size(), 1);
}

TEST_F(SmallWidgetsTest, DisablingAFixedToggleSilencesItsGroupOnly)
{
    std::vector<Ref<UIFixedToggle>> toggles;
    ToggleGroup& group =
        Show(Row(0, Times(3, [&](int) { return Make<UIFixedToggle>().Bind(toggles); }))).Add<ToggleGroup>();
    // Empty listeners, there only so that the counts below can tell who lost theirs.
    for (const auto& toggle : toggles)
        toggle->changed.Add([](bool) {});
    toggles[0]->SetGroup(group);
    toggles[1]->SetGroup(group);
    Tick();
    // The second toggle shares the group and loses its listener. The third sits in the same row
    // but never joined the group, so it keeps its own.
    toggles[0]->SetActive(false);
    EXPECT_EQ(toggles[1]->changed.Count(), 0);
    EXPECT_EQ(toggles[2]->changed.Count(), 1);
}

TEST_F(SmallWidgetsTest, AToggleSwapsItsImages)
{
    Node& node = Show(Box(Picture(), Picture()).Size(100).With<Toggle>().Do([](Node& toggle) {
        UIToggleExt& look = toggle.Add<UIToggleExt>();
        look.imageUnchecked = toggle.Child(0).Get<Image>();
        look.imageChecked = toggle.Child(1).Get<Image>();
    }));
    EXPECT_FALSE(node.Child(1).IsActive());
    Tap(node);
    EXPECT_FALSE(node.Child(0).IsActive());
    EXPECT_TRUE(node.Child(1).IsActive());
}

TEST_F(SmallWidgetsTest, TheMultiSliderFillsStepByStepAndIgnoresStepsThatItLacks)
{
    MutiSlider& bar = m_canvas->Add<MutiSlider>();
    Show(Row(0, Times(3, [&](int) { return Make<Slider>().Bind(bar.sliders); })));
    int done = 0;
    bar.SetProgress(1);
    bar.SetProgress(4);
    // With three sliders there is no step 0 or 4. One callback and two full sliders show that only
    // step 2 ran, and the empty third that SetProgress(4) was ignored.
    for (const int step : {0, 2, 4})
        bar.AnimeProgress(step, {this, [&] { ++done; }});
    RunFor(0.5f);
    EXPECT_EQ(done, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar.sliders[i]->Value(), i < 2 ? 1 : 0);
}

} // namespace
