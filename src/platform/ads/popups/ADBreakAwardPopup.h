#pragma once

#include "rewards/offers/CoinPayoutPopup.h"

namespace Palwick {

/// Offers coins for an interstitial in the middle of a picture, and pays them whether or not one can be shown.
/// Opened with {highest finished colour, finished colours, coins, placement}.
class ADBreakAwardPopup : public CoinPayoutPopup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void OnClickClaim();

    Ref<Text> m_textContent;
    Ref<Text> m_textPicCoins;
    int m_addCoin = 0;
    int m_placement = 0;
};

} // namespace Palwick
