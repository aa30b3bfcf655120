/*
 * Turns sRGB pixels into Lab by way of linear light and XYZ, and measures how far apart two such
 * colours are as a straight line. Alpha plays no part.
 */
#include "bake/Lab.h"

#include <cmath>

namespace ContentTool::Baking {

namespace {

float Linear(uint8_t channel)
{
    const float value = static_cast<float>(channel) / 255;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// The straight piece near black avoids the cube root's endless steepness at zero. Black gives
// 16/116, which ToLab turns into a lightness of 0.
float Perceived(float stimulus)
{
    return stimulus > 0.008856f ? std::cbrt(stimulus) : 7.787f * stimulus + 16.0f / 116;
}

} // namespace

Lab ToLab(Pixel colour)
{
    const float r = Linear(colour.r);
    const float g = Linear(colour.g);
    const float b = Linear(colour.b);
    // Dividing by the white point brings white to about 1 on all three axes, hence to lightness
    // 100 with a and b near 0.
    const float x = Perceived((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = Perceived(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = Perceived((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float Distance(const Lab& one, const Lab& other)
{
    return std::hypot(one.lightness - other.lightness, one.a - other.a, one.b - other.b);
}

} // namespace ContentTool::Baking
