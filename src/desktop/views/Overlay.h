#pragma once

#include "engine/ui/Views.h"

// The plugin's views lie above the whole game and cannot use its kit, so they have a few pieces of their own.

namespace Desktop {

using namespace Engine;

namespace Look {
inline constexpr Color kAccent = Color::Hex(0xff6ca1);
inline constexpr Color kInk = Color::Hex(0x34303c);
inline constexpr Color kMuted = Color::Hex(0x8b8b8b);
inline constexpr Color kTrack = Color::Hex(0xe4e2e8);
inline constexpr Color kNight = Color::Hex(0x1e1a28);
inline constexpr float kTitleSize = 38;
inline constexpr float kButtonSize = 32;
inline constexpr float kBodySize = 26;
inline constexpr float kCaptionSize = 20;
inline constexpr float kMargin = 24;
inline constexpr float kPadding = 40;
inline constexpr float kTouchTarget = 80;
/// What is left for words on a card.
inline constexpr float kTextWidth = 480;
} // namespace Look

/// From the back to the front.
enum class OverlayOrder { AdPanel, Notice, FullScreenAd, Toast };

/// A canvas of its own over the game, which outlives the scene.
Node& OpenOverlay(const std::string& name, OverlayOrder order, const View& content);

/// Centred, and wrapped at the width of a card.
View Words(std::string text, float size, Color color);

} // namespace Desktop
