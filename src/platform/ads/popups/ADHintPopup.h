#pragma once

#include "ui/popups/Popup.h"

namespace Palwick {

/// Offers a hint for a video to a player who asked for one and has none left.
class ADHintPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnShowAnimOver() override { m_block.reset(); }
    void OnHiding(bool cancelled) override;

    void OnClickClaim();
    void OnVideoEnded(bool isWatched);

    /// A second tap on the hint button must not land on this pop-up as it appears.
    std::optional<InputBlock> m_block;
};

} // namespace Palwick
