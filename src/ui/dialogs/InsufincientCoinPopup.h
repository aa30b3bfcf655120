#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Tells a player who cannot afford a special picture how coins are earned.
class InsufincientCoinPopup : public Popup {
private:
    View Layout() override;
};

} // namespace Palwick
