#pragma once

#include "content/level/LevelInfoPtr.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// Offers another try at a picture that could not be downloaded. Opened with {picture}.
class LevelDownloadRetryPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override { m_level = inData.GetOr<LevelInfoPtr>(0); }
    void OnClickRetry();

    LevelInfoPtr m_level;
};

} // namespace Palwick
