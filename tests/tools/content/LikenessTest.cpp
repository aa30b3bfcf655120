/*
 * Checks the guard against pictures that look alike. GlimpseOf shrinks an image, Difference gives
 * the mean gap between two glimpses, and CheckDistinct throws a Refusal that names the pairs below
 * kLeastDifference. The helpers build plain images whose averages can be worked out by hand.
 */
#include "pipeline/Likeness.h"

#include "support/Refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ContentTool {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr int kSide = 64;

Image Solid(Pixel pixel)
{
    return Image(kSide, kSide, pixel);
}

/// `ground`, with a square of `patch` over a quarter of it.
Image Patched(Pixel ground, Pixel patch)
{
    Image image = Solid(ground);
    // Half of each side: 32 x 32 of 64 x 64 pixels, or 1024 of 4096.
    for (int y = 0; y < kSide / 2; ++y) {
        for (int x = 0; x < kSide / 2; ++x)
            image.At(x, y) = patch;
    }
    return image;
}

// Row 0 starts at x = 1 and row 1 at x = 0, so the colours alternate both ways and each fills
// exactly half of the image.
Image Checkered(Pixel one, Pixel other)
{
    Image image = Solid(one);
    for (int y = 0; y < kSide; ++y) {
        for (int x = (y + 1) % 2; x < kSide; x += 2)
            image.At(x, y) = other;
    }
    return image;
}

Pixel Grey(uint8_t level)
{
    return {level, level, level, 255};
}

TEST(Likeness, PicturesCloserThanTheLeastDifferenceAreRefusedWithBothNames)
{
    constexpr Pixel kRed{230, 40, 40, 255};
    constexpr Pixel kBlue{30, 60, 200, 255};
    // The difference is the mean over the three colour channels. Red against blue gives gaps of
    // 200, 20 and 160, and 380 / 3 = 126.67. Black at alpha 128 over white leaves 127, and a black
    // and white checkerboard averages 127.5, which is 0.5 from 128.
    const struct {
        const char* what;
        Image one;
        Image other;
        double difference;
    } cases[] = {
        {"the same art", Patched(kRed, kBlue), Patched(kRed, kBlue), 0},
        {"other colours everywhere", Solid(kRed), Solid(kBlue), 126.67},
        // A quarter of the pixels differ by 79 or 81 in each channel: 19.75 and 20.25 on average.
        {"just too close", Patched(Grey(100), Grey(100)), Patched(Grey(100), Grey(179)), 19.75},
        {"just far enough", Patched(Grey(100), Grey(100)), Patched(Grey(100), Grey(181)), 20.25},
        {"transparent pixels are white", Solid({0, 0, 0, 0}), Solid(Grey(255)), 0},
        {"half transparent black is mid grey", Solid({0, 0, 0, 128}), Solid(Grey(127)), 0},
        {"fine detail is averaged, not sampled", Checkered(Grey(0), Grey(255)), Solid(Grey(128)), 0.5},
    };
    for (const auto& [what, one, other, difference] : cases) {
        const Glimpse glimpse = GlimpseOf(one);
        EXPECT_NEAR(Difference(glimpse, GlimpseOf(other)), difference, 0.01) << what;
        // A glimpse has to survive being stored as bytes and read back without any loss.
        EXPECT_EQ(Glimpse::FromBytes(glimpse.Bytes()).channels, glimpse.channels) << what;

        const std::vector<NamedGlimpse> pictures = {{"first", glimpse}, {"second", GlimpseOf(other)}};
        // Strictly less: a pair exactly at the limit counts as distinct.
        if (difference < kLeastDifference)
            EXPECT_THAT([&] { CheckDistinct(pictures); }, ThrowsMessage<Refusal>(HasSubstr("first and second")))
                << what;
        else
            EXPECT_NO_THROW(CheckDistinct(pictures)) << what;
    }
}

TEST(Likeness, NamesEveryPairThatLooksAlikeAndNoOther)
{
    // The gaps of red and reddish are 5, 10 and 5, a mean of 6.7; those of red and rose are 5, 0
    // and 5, a mean of 3.3. Green is 130 away from red.
    const std::vector<NamedGlimpse> pictures = {{"red", GlimpseOf(Solid({220, 30, 30, 255}))},
        {"green", GlimpseOf(Solid({30, 200, 60, 255}))}, {"reddish", GlimpseOf(Solid({225, 40, 35, 255}))},
        {"rose", GlimpseOf(Solid({215, 30, 35, 255}))}};
    EXPECT_THAT([&] { CheckDistinct(pictures); },
        ThrowsMessage<Refusal>(AllOf(HasSubstr("3 pairs"), HasSubstr("red and reddish: 6.7"),
            HasSubstr("red and rose: 3.3"), HasSubstr("reddish and rose: 6.7"), Not(HasSubstr("green")))));
}

TEST(Likeness, RefusesArtTooSmallToShrinkAndDamagedBytes)
{
    // One short side is enough for a refusal, here a width of 8 beside a height of 64.
    EXPECT_THAT([] { GlimpseOf(Image(8, 64, Grey(0))); }, ThrowsMessage<Refusal>(HasSubstr("too small")));
    EXPECT_THAT([] { Glimpse::FromBytes("short"); }, ThrowsMessage<Refusal>(HasSubstr("damaged")));
}

} // namespace
} // namespace ContentTool
