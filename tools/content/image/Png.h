#pragma once

#include "image/Image.h"

#include <string>
#include <string_view>

namespace ContentTool {

/// Stores only the channels that the image uses: no alpha when it is opaque, one colour channel when it is grey.
std::string EncodePng(const Image& image);

Image DecodePng(std::string_view bytes);

} // namespace ContentTool
