#include "content/art/ThemeColors.h"

namespace Palwick::ThemeColors {

namespace {

constexpr ShadeColorInfo Shade(uint32_t top, uint32_t bottom)
{
    return {Color::Hex(top), Color::Hex(bottom)};
}

/// A frame with a drawing of its own, which a white shade leaves as it is.
constexpr FramesInfo Drawn(int id)
{
    return {.id = id, .shade = {kWhite, kWhite}, .isShaded = false};
}

constexpr FramesInfo kFrames[] = {
    Drawn(-1),
    {0, Shade(0xffb3cd, 0xff6ca1)},  // rose
    {1, Shade(0xa8dcff, 0x5aa9f0)},  // sky
    {2, Shade(0xb5f0d4, 0x3fbf8f)},  // mint
    {3, Shade(0xffe29a, 0xffb930)},  // honey
    {4, Shade(0xd9c2ff, 0x9a78e8)},  // lavender
    {5, Shade(0xffc9a8, 0xff8a65)},  // peach
    {6, Shade(0xd9b48f, 0x9c6b44)},  // walnut
    {7, Shade(0x8fe8e4, 0x2aa7b8)},  // lagoon
    {8, Shade(0xff8f9a, 0xd9344a)},  // cherry
    {9, Shade(0xe0f29a, 0x8cc152)},  // lime
    {10, Shade(0x8e9bd9, 0x434f9e)}, // indigo
    {11, Shade(0x77727f, 0x34303c)}, // charcoal
    {12, Shade(0xffd37a, 0xff6ca1)}, // sunset
    {13, Shade(0x8ff0cf, 0x7d8cf2)}, // aurora
    {14, Shade(0xffc2e2, 0x9ecbff)}, // candyfloss
    {15, Shade(0xf9f28b, 0x45c49c)}, // meadow
    {16, Shade(0xf59ad6, 0x6a4bc4)}, // orchid
    {17, Shade(0xffb45c, 0xc2364d)}, // ember
    Drawn(18),
    Drawn(19),
    Drawn(20),
    Drawn(21),
    Drawn(22),
    Drawn(23),
};

constexpr Color kTrophies[] = {Color::Hex(0xd9955b), Color::Hex(0xb9c2d0), Color::Hex(0xffb930), Color::Hex(0x3fbf8f),
    Color::Hex(0x5aa9f0), Color::Hex(0xff6ca1)};
constexpr Color kTrophyStars[] = {Color::Hex(0xffdcb8), Color::Hex(0xf4f7fb), Color::Hex(0xfff0b8),
    Color::Hex(0xcff7e4), Color::Hex(0xd6ecff), Color::Hex(0xffe3ee)};
static_assert(std::size(kTrophyStars) >= std::size(kTrophies));

// Eight bases and seven materials make 2800 trophies, which is more than there are levels.
constexpr ShadeColorInfo kLevelTrophyBases[] = {Shade(0x8fe3bd, 0x3fbf8f), Shade(0x9ed4ff, 0x4f9be8),
    Shade(0xffa9c8, 0xff6ca1), Shade(0xcdb4ff, 0x8f6be0), Shade(0xffc48f, 0xff8a4c), Shade(0x8fe8e4, 0x2aa7b8),
    Shade(0xff8f9a, 0xd9344a), Shade(0x8e9bd9, 0x434f9e)};
constexpr ShadeColorInfo kLevelTrophyMaterials[] = {Shade(0xffe08a, 0xf5a623), Shade(0xf4f7fb, 0xa9b4c6),
    Shade(0xffd9cc, 0xe8927c), Shade(0xc9f7df, 0x35b585), Shade(0xcfe6ff, 0x4a86e8), Shade(0xecd9ff, 0xa267e8),
    Shade(0xffffff, 0x9fe3f5)};

} // namespace

std::span<const FramesInfo> Frames()
{
    return kFrames;
}

std::span<const Color> Trophies()
{
    return kTrophies;
}

std::span<const Color> TrophyStars()
{
    return kTrophyStars;
}

std::span<const ShadeColorInfo> LevelTrophyBases()
{
    return kLevelTrophyBases;
}

std::span<const ShadeColorInfo> LevelTrophyMaterials()
{
    return kLevelTrophyMaterials;
}

} // namespace Palwick::ThemeColors
