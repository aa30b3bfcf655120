#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Gives coins for a video. They are paid as the congratulation that follows it closes.
class CoinShopPopup : public Popup {
private:
    View Layout() override;

    void OnClickWatchVideo();
    void OnVideoEnded(bool isWatched);
};

} // namespace Palwick
