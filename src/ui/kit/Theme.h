#pragma once

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

// The game's look in numbers: calm, light and rounded, so that the picture is the hero.

namespace Palwick {

namespace Colors {
inline constexpr Color Accent = Color::Hex(0xff6ca1);
inline constexpr Color AccentTint = Color::Hex(0xffe3ee);
inline constexpr Color Ink = Color::Hex(0x34303c);
inline constexpr Color Muted = Color::Hex(0x8b8b8b);
inline constexpr Color Faint = Color::Hex(0xc4c2c9);
inline constexpr Color Page = Color::Hex(0xf4f4f4);
inline constexpr Color Card = Color::Hex(0xffffff);
inline constexpr Color Track = Color::Hex(0xe4e2e8);
inline constexpr Color Gold = Color::Hex(0xffb930);
inline constexpr Color GoldTint = Color::Hex(0xfff5e2);
inline constexpr Color Green = Color::Hex(0x3fbf8f);
inline constexpr Color Sky = Color::Hex(0x6ca8ff);
inline constexpr Color Alert = Color::Hex(0xff4757);
inline constexpr Color Scrim = Color::Hex(0x1e1a28, 0.62f);
} // namespace Colors

namespace Space {
inline constexpr float Tight = 2;
inline constexpr float Small = 8;
inline constexpr float Medium = 16;
inline constexpr float Large = 24;
inline constexpr float Huge = 40;
inline constexpr float Margin = 24;
} // namespace Space

namespace FontSize {
inline constexpr float Display = 56;
inline constexpr float Title = 38;
inline constexpr float Button = 32;
inline constexpr float Body = 26;
inline constexpr float Caption = 20;
} // namespace FontSize

namespace Corner {
inline constexpr float Card = 20;
inline constexpr float Dialog = 32;
inline constexpr float Round = kFullyRound;
} // namespace Corner

/// Of icons and motifs.
namespace IconSize {
inline constexpr float Small = 28;
inline constexpr float Medium = 40;
inline constexpr float Large = 60;
inline constexpr float Emblem = 120;
inline constexpr float Hero = 180;
} // namespace IconSize

/// The least that a finger is asked to hit.
inline constexpr float kTouchSize = 72;
inline constexpr float kPageWidth = 640;
inline constexpr float kDialogWidth = 560;
inline constexpr float kLineWidth = 3;

inline constexpr Shadow kSoftShadow{Color::Hex(0x1e1a28, 0.14f), 10, {0, -3}};

} // namespace Palwick
