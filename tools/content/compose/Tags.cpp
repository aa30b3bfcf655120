/*
 * Holds the fixed table of themes, finds a theme in it by exact name or by number, and derives a
 * motif's tag from the motif's name alone. The returned references point into static storage, so
 * they stay valid for the whole run.
 */
#include "compose/Tags.h"

#include "compose/drawing/Dice.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ContentTool {
namespace {

using namespace Category;

// A family need not be contiguous: family 2 has insects and flowers, then landscape and winter.
// Categories are bits, so love has 256 + 2048 = 2304.
constexpr Theme kThemes[] = {
    {1, "pets", 1, kAnimal},
    {2, "farm", 1, kAnimal},
    {3, "forest", 1, kAnimal},
    {4, "safari", 1, kAnimal},
    {5, "birds", 1, kAnimal},
    {6, "sea", 1, kAnimal},
    {7, "insects", 2, kNature},
    {8, "flowers", 2, kFlower},
    {9, "fruit", 3, kFood},
    {10, "sweets", 3, kFood},
    {11, "meals", 3, kFood},
    {12, "homes", 4, kPlaces},
    {13, "travel", 4, kPlaces},
    {14, "landscape", 2, kNature},
    {15, "winter", 2, kNature},
    {16, "space", 5, kFantasy},
    {17, "magic", 5, kFantasy},
    {18, "people", 6, kCharacter},
    {19, "music", 7, kArt},
    {20, "toys", 7, kArt},
    {21, "pattern", 7, kArt},
    {22, "love", 7, kArt | kHeart},
};

} // namespace

const Theme& ThemeNamed(std::string_view name)
{
    for (const Theme& theme : kThemes)
        if (theme.name == name) return theme;
    throw std::runtime_error(fmt::format("there is no theme \"{}\"", name));
}

const Theme& ThemeNumbered(int number)
{
    for (const Theme& theme : kThemes)
        if (theme.number == number) return theme;
    throw std::runtime_error(fmt::format("there is no theme {}", number));
}

int MotifTag(std::string_view motif)
{
    // The 1000 keeps motif tags apart from the theme numbers, which end at 22.
    return 1000 + Compose::Dice(motif).Below(99000);
}

} // namespace ContentTool
