#pragma once

#include "image/Image.h"

#include <string>
#include <string_view>

namespace ContentTool::Baking {

/// The pixels where the art that the colouring screen shows differs from the art as drawn, as a picture's game bundle
/// holds them in `NAME-colouring.bytes`. The game puts them into the art while the picture is coloured, and takes
/// them out once it is finished. Little-endian 32-bit integers: the width, the height, the count of pixels; then for
/// each pixel, in rows from the top, how many pixels lie between it and the one before; then each pixel's red, green
/// and blue.
std::string EncodeColouringArt(const Image& drawn, const Image& shown);
/// The art with the pixels of `EncodeColouringArt` put in; the art itself where they do not fit it.
Image WithColouringArt(Image drawn, std::string_view bytes);

} // namespace ContentTool::Baking
