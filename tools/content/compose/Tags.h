#pragma once

#include <string_view>

namespace ContentTool {

/// The first tag of a picture, by which the feed shares out a batch.
enum class PictureStyle { LineArt = 1, Photo, Mandala, Mosaic };

/// The bits of the library's tabs.
namespace Category {
constexpr unsigned kCharacter = 1;
constexpr unsigned kAnimal = 2;
constexpr unsigned kMandala = 4;
constexpr unsigned kFlower = 8;
constexpr unsigned kFantasy = 16;
constexpr unsigned kFood = 32;
constexpr unsigned kPlaces = 64;
constexpr unsigned kNature = 128;
constexpr unsigned kArt = 256;
constexpr unsigned kMosaic = 1024;
constexpr unsigned kHeart = 2048;
} // namespace Category

/// What a picture is about. Themes of one family share their second tag.
struct Theme {
    int number;
    std::string_view name;
    int family;
    unsigned categories;
};

/// Throw `std::runtime_error` for an unknown name or number.
const Theme& ThemeNamed(std::string_view name);
const Theme& ThemeNumbered(int number);

/// A number that stands for a motif among a picture's tags, and does not change as the library grows.
int MotifTag(std::string_view motif);

} // namespace ContentTool
