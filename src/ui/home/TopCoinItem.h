#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The pill that shows the player's coins and follows their changes. Any screen may place one.
class TopCoinItem : public Widget {
public:
    /// For `ForceRefreshCoinToNumber`: what the player has.
    static constexpr int kCurrentCoins = -1;

    /// One that can be clicked has a plus sign, and opens the coin shop.
    explicit TopCoinItem(bool canClick = true) : m_bCanClick(canClick) {}

    void ForceRefreshCoinToNumber(int number = kCurrentCoins);
    /// For coins that have been paid already: they fly in, and the number counts up as they land.
    void PlayFlyCoinAnimation(int count);

    // For a flight that somebody else plays: where it ends in the world, and what follows its arrival.
    Vec2 CoinPosition() const { return m_imageCoin->WorldPosition(); }
    void CountUpToBalance(float seconds);

private:
    View Layout() override;
    void OnCreate() override;

    Ref<Node> m_imageCoin;
    Ref<Text> m_textCoins;
    bool m_bCanClick;
};

} // namespace Palwick
