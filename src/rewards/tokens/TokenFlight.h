#pragma once

#include "framework/Prelude.h"
#include "player/ConstData.h"

namespace Palwick {

/// A handful of tokens that fly from a reward to its counter. It is only a show: paying is the opener's business.
///
///     TokenFlight{.amount = 100, .target = icon.WorldPosition(), .arrived = {this, &Bar::CountUp}}.Play();
struct TokenFlight {
    /// Opens the currency's flying pop-up.
    void Play(ConstData::eCurrencyId currency = ConstData::eCurrencyId::Coin) const;

    /// As a pop-up's input: the members in order.
    Args ToArgs() const;
    static TokenFlight FromArgs(const Args& args);

    int amount = 0;
    /// Empty for the currency's own motif.
    Ref<Texture> sprite = {};
    /// In the world. Zero is just above the middle of the screen.
    Vec2 start = {};
    /// In the world. Zero is where the currency's counter usually is.
    Vec2 target = {};
    /// Of a token as it lands. Zero keeps its size.
    Vec2 endSize = {};
    /// The last token has landed, or there was none to fly.
    Action finished = {};
    /// The first token has landed, and the others need this long. Never for an amount of 0.
    Delegate<void(float seconds)> arrived = {};
};

} // namespace Palwick
