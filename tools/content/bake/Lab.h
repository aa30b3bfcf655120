#pragma once

#include "image/Image.h"

namespace ContentTool::Baking {

/// A colour in CIE L*a*b*, where equal distances look about equally different.
struct Lab {
    float lightness = 0;
    float a = 0;
    float b = 0;
};

Lab ToLab(Pixel colour);
float Distance(const Lab& one, const Lab& other);

} // namespace ContentTool::Baking
