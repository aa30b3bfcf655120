#pragma once

#include "rewards/offers/CoinPayoutPopup.h"

namespace Palwick {

/// Pays the coins that a video on the colouring screen has earned, however it is closed. Opened with {coins}.
class GameWatchVideoGetCoinPopup : public CoinPayoutPopup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void OnClickDone();

    Ref<Text> m_textPicCoins;
    int m_nAddCoin = 0;
};

} // namespace Palwick
