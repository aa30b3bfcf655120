#pragma once

#include "engine/ui/View.h"
#include "framework/Prelude.h"

namespace Palwick {

/// Side buttons are drawn this large, and shown at about half of it.
inline constexpr float kOfferSize = 160;
inline constexpr float kOfferMotifSize = 96;
inline constexpr float kOfferScale = 0.5f;
inline constexpr float kOfferSlideTime = 0.6f;
inline constexpr float kOfferSlideDistance = 150;

/// The pill at the foot of a side button: a play sign, and what the video pays.
View OfferTag(int amount);

} // namespace Palwick
