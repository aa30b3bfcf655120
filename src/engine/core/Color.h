/*
 * Converts colours between four bytes and four floats: `From` and `Hex` lead into the float form,
 * where the arithmetic happens, and `To32` leads back. The operators work on alpha too and clamp
 * nothing, so a result may leave the range until `To32` limits it.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

/// A colour as pixels and vertices store it. Alpha is straight, not premultiplied.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1; white unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    /// `Color::Hex(0xff6ca1)`.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        // Each cast keeps the low eight bits, so 0xff6ca1 gives 255, 108 and 161, and anything
        // above bit 23 is dropped.
        return From({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color32 To32() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

private:
    static constexpr uint8_t Byte(float channel)
    {
        // Rounds to the nearest step: 0.5 becomes 128, and 1 reaches 255.5, which truncates to
        // 255. NaN fails the comparison and gives 0.
        return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 254.999f + 0.501f) : 0;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

} // namespace Engine
