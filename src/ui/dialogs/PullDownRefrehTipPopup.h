#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Tells the player that the library can be pulled down. It gives back its opener's input block once it stands.
class PullDownRefrehTipPopup : public Popup {
private:
    View Layout() override;
    void OnShowAnimOver() override { ReleaseOpenersBlock(); }
};

} // namespace Palwick
