#pragma once

#include "engine/anim/Tween.h"
#include "player/ConstData.h"
#include "ui/kit/Labels.h"

// How rewards look and move, wherever they are given.

namespace Palwick {

/// The name of a currency's motif.
std::string_view CurrencyMotif(ConstData::eCurrencyId currency);
View CurrencyIcon(ConstData::eCurrencyId currency, float size = IconSize::Large);

/// "+10".
std::string Gain(int amount);

/// A motif with an amount beside it.
View RewardRow(std::string_view motif, const View& amount, float size = IconSize::Large);

/// Slowly turning rays, to lie behind a prize.
View Rays(float size, Color color = Colors::Gold);
/// A prize on its rays, taking the room of the prize alone.
View Prize(const View& prize, float size = IconSize::Hero);

/// `Particles`. Paper falls from the top edge of the parent while it is active; stars burst from a point on `Play`.
View Confetti();
View StarBurst();

/// Counts a text from one number to another; `format` has "{}" where the number goes.
Tween CountUp(Text& text, int from, int to, float seconds, std::string format = "{}");
/// Shows a node, growing from nothing with a little overshoot.
Tween PopIn(AnyNode node, float seconds = 0.3f, float delay = 0);

} // namespace Palwick
