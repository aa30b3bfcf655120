/*
 * Checks how large a picture's numbers are drawn and which of them appear. The size rule is tried
 * by itself, while the fixture's tests open a small grid and read the number mesh back, so they
 * judge what is laid out rather than pixels on the screen.
 */
#include "play/picture/ColorNumbersText.h"

#include "play/PictureTest.h"
#include "play/picture/PictureScrollArea.h"

namespace Palwick {
namespace {

TEST(NumberStyle, ClampsHidesAndCaps)
{
    const struct {
        int numberSize;
        float zoom;
        std::optional<float> size;
    } cases[] = {{4, 3, 10}, {250, 1, 100}, {60, 3, 50}, {40, 0.5f, {}}, {30, 1, 30}};
    for (const auto& number : cases)
        EXPECT_EQ(NumberStyle().SizeAt(number.numberSize, number.zoom, 30), number.size) << number.numberSize;
}

class ColorNumbersTextTest : public Testing::PictureTest {
protected:
    /// The box of each digit that can be seen.
    std::vector<Rect> Digits() const
    {
        const std::vector<Vertex>& vertices = m_area->GetNode().FindInTree<ColorNumbersText>()->GetMesh().vertices;
        std::vector<Rect> digits;
        // Four vertices make a digit, and those two apart are opposite corners. A hidden digit may
        // keep its four vertices with no width, so counting vertices alone would count it too.
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const Rect quad = Rect::Between(vertices[i].position, vertices[i + 2].position);
            if (quad.width > 0) digits.push_back(quad);
        }
        return digits;
    }
};

TEST_F(ColorNumbersTextTest, NumbersWhatIsLeftToColour)
{
    LevelFileData file = Testing::GridLevel(3, 1, 12, 128);
    file.regions[0].colorIndex = 11;
    file.regions[1].colorIndex = Region::kNoColor;
    Open(WithFile("plain", std::move(file)));

    const std::vector<Rect> digits = Digits();
    // Region 0 reads 12, region 1 has no colour to number and region 2 has a single digit: two and
    // one make three.
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_LT(digits[0].width, digits[1].width) << "the 1 comes first";
    EXPECT_NEAR((digits[0].Min().x + digits[1].Max().x) / 2, 64, 1);
    EXPECT_NEAR(digits[0].Center().y, 64, 1);

    Fill(0);
    EXPECT_THAT(Digits(), testing::ElementsAre(digits[2]));
}

TEST_F(ColorNumbersTextTest, EveryNumberShowsAtTheLeastFullZoom)
{
    LevelFileData file = Testing::GridLevel(2, 1, 1, 128);
    file.regions[0].numberSize = 0;
    file.regions[1].numberSize = 5;
    const LevelInfoPtr picture = Open(WithFile("plain", std::move(file)));
    EXPECT_THAT(Digits(), testing::IsEmpty());

    // Both regions must show at this zoom, even the one whose number size is 0.
    m_area->ZoomInOnRegion(picture->FileData()->regions[0]);
    RunFor(0.6f);
    EXPECT_EQ(m_area->GetZoomScale(), 9);
    EXPECT_EQ(Digits().size(), 2u);
}

} // namespace
} // namespace Palwick
