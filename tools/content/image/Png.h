#pragma once

#include "image/Image.h"

#include <string>
#include <string_view>

namespace ContentTool {

/// Loses nothing, but stores no more than the image needs: a palette when it has few colours, no alpha when opaque.
std::string EncodePng(const Image& image);

Image DecodePng(std::string_view bytes);

} // namespace ContentTool
