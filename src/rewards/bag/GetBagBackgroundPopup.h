#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Tells where backgrounds come from, when the player taps a locked one.
class GetBagBackgroundPopup : public Popup {
private:
    View Layout() override;
};

} // namespace Palwick
