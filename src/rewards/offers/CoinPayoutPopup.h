#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

class TopCoinItem;

/// The base of pop-ups that give coins where no coin counter is in sight: it brings its own, flies the coins into it,
/// and then closes.
class CoinPayoutPopup : public Popup {
protected:
    /// The whole layout, around a dialog of the kit.
    View WithTopBar(const View& dialog);

    void OnHiding(bool cancelled) override;

    void SlideTopBarIn();
    /// For coins that have just been paid, unannounced. The dialog goes at once.
    void FlyCoinsAndClose(int coins);

private:
    void OnCoinsArrived();

    Ref<Node> m_goContent;
    Ref<TopCoinItem> m_goTopBar;
};

} // namespace Palwick
