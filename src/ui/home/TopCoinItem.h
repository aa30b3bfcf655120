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

private:
    View Layout() override;
    void OnCreate() override;

    void CountUpToBalance(float seconds);

    Ref<Node> m_imageCoin;
    Ref<Text> m_textCoins;
    bool m_bCanClick;
};

} // namespace Palwick
