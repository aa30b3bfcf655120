/*
 * Maps a composition's name to the function that draws it, along with its number, style and
 * library categories. CompositionNamed walks the table until a name matches exactly and returns a
 * reference into static storage, or throws when none does.
 */
#include "compose/compositions/Compositions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ContentTool::Compose {
namespace {

using namespace Category;

// A row ties a name to a function declared in the header, so a new composition needs both. Style
// and categories are independent: platter has the mandala style but no category bit, and quilt has
// the mosaic style but only kArt. The bits can be joined, so glass has 1024 + 256 = 1280, while 0
// means that the backdrop adds no category.
constexpr Composition kCompositions[] = {
    {1, "meadow", PictureStyle::LineArt, 0, Meadow},
    {2, "forest", PictureStyle::LineArt, kNature, Forest},
    {3, "peaks", PictureStyle::Photo, kNature, Peaks},
    {4, "snow", PictureStyle::Photo, 0, Snow},
    {5, "savanna", PictureStyle::Photo, 0, Savanna},
    {6, "jungle", PictureStyle::LineArt, 0, Jungle},
    {7, "reef", PictureStyle::LineArt, 0, Reef},
    {8, "ocean", PictureStyle::Photo, 0, Ocean},
    {9, "beach", PictureStyle::Photo, kPlaces, Beach},
    {10, "pond", PictureStyle::LineArt, kNature, Pond},
    {11, "night", PictureStyle::Photo, 0, Night},
    {12, "space", PictureStyle::LineArt, 0, Space},
    {13, "balloons", PictureStyle::Photo, 0, Balloons},
    {14, "town", PictureStyle::LineArt, kPlaces, Town},
    {15, "table", PictureStyle::LineArt, 0, Table},
    {16, "window", PictureStyle::LineArt, 0, Window},
    {17, "wreath", PictureStyle::LineArt, kFlower, Wreath},
    {18, "vase", PictureStyle::LineArt, kFlower, Vase},
    {19, "garden", PictureStyle::LineArt, kFlower, Garden},
    {20, "mandala", PictureStyle::Mandala, kMandala, Mandala},
    {21, "portrait", PictureStyle::Mandala, kMandala, Portrait},
    {22, "platter", PictureStyle::Mandala, 0, Platter},
    {23, "glass", PictureStyle::Mosaic, kMosaic | kArt, Glass},
    {24, "mosaic", PictureStyle::Mosaic, kMosaic, Mosaic},
    {25, "facets", PictureStyle::Mosaic, kMosaic, Facets},
    {26, "quilt", PictureStyle::Mosaic, kArt, Quilt},
    {27, "circles", PictureStyle::LineArt, kArt, Circles},
    {28, "hearts", PictureStyle::LineArt, kHeart, Hearts},
};

} // namespace

const Composition& CompositionNamed(std::string_view name)
{
    for (const Composition& composition : kCompositions)
        if (composition.name == name) return composition;
    throw std::runtime_error(fmt::format("there is no composition \"{}\"", name));
}

} // namespace ContentTool::Compose
