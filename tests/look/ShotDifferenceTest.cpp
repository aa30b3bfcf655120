#include "look/ShotDifference.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kSide = 256;
constexpr uint8_t kInk = 30;

/// Black line art on white, as dense as a library cell's: a line two pixels wide every twelve.
Bitmap LineArt()
{
    Bitmap art({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            if (x % 12 < 2 || y % 12 < 2) art.At(x, y) = {kInk, kInk, kInk, 255};
    }
    return art;
}

/// Each pixel the mean of the nine around it, as a thumbnail drawn from too small a level of detail.
Bitmap Softened(const Bitmap& art)
{
    Bitmap soft = art;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            int sum = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || y + dy < 0 || x + dx >= kSide || y + dy >= kSide) continue;
                    sum += art.At(x + dx, y + dy).r;
                    ++count;
                }
            }
            const auto grey = static_cast<uint8_t>(sum / count);
            soft.At(x, y) = {grey, grey, grey, 255};
        }
    }
    return soft;
}

/// Every channel off by up to two levels, as another rasteriser may round its blending.
Bitmap Rounded(const Bitmap& art)
{
    Bitmap rounded = art;
    for (int i = 0; Color32 & pixel : rounded.pixels) {
        const int step = i++ % 5 - 2;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::clamp(*channel + step, 0, 255));
    }
    return rounded;
}

/// One pixel in five hundred turned over, here and there.
Bitmap Speckled(const Bitmap& art)
{
    Bitmap speckled = art;
    for (size_t i = 0; i < speckled.pixels.size(); i += 499) {
        Color32& pixel = speckled.pixels[i];
        pixel = {static_cast<uint8_t>(255 - pixel.r), static_cast<uint8_t>(255 - pixel.g),
            static_cast<uint8_t>(255 - pixel.b), 255};
    }
    return speckled;
}

/// A blot of ink the size of a word, in one place.
Bitmap Blotted(const Bitmap& art)
{
    Bitmap blotted = art;
    for (int y = 40; y < 52; ++y) {
        for (int x = 40; x < 60; ++x)
            blotted.At(x, y) = {kInk, kInk, kInk, 255};
    }
    return blotted;
}

TEST(ShotDifferenceTest, PassesRoundingAndSpecksButNotASoftPictureOrAChangedPlace)
{
    const Bitmap art = LineArt();
    const struct {
        const char* name;
        Bitmap shot;
        bool isAlike;
    } cases[] = {
        {"the same", art, true},
        {"rounded", Rounded(art), true},
        {"speckled", Speckled(art), true},
        {"softened", Softened(art), false},
        {"blotted", Blotted(art), false},
        {"larger", Bitmap({kSide, kSide + 1}), false},
    };
    for (const auto& [name, shot, isAlike] : cases) {
        const ShotDifference difference = ShotDifference::Between(art, shot);
        EXPECT_EQ(difference.IsAlike(), isAlike) << name << ": " << difference.Describe();
    }
}

TEST(ShotDifferenceTest, SaysWhichTileChangedMost)
{
    const ShotDifference difference = ShotDifference::Between(LineArt(), Blotted(LineArt()));
    // The blot lies in the tile that begins at 32,192 counted from the top; the whole shot hardly changed.
    EXPECT_EQ(difference.tileOfChanged.x, 32);
    EXPECT_EQ(difference.tileOfChanged.y, 192);
    EXPECT_GT(difference.tileChanged, 0.1);
    EXPECT_LT(difference.changed, 0.005);
}

} // namespace
