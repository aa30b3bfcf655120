#pragma once

#include "player/ConstData.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// Offers one hint or one brush for a video. Opened with {picture id, `eCurrencyId`}.
class UseHintPopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;

    void OnClickWatchVideo();
    void OnVideoEnded(bool isWatched);

    Ref<Image> m_imageTool;
    Ref<Text> m_textTextContent;
    Ref<Node> m_buttonWatchVideo;
    ConstData::eCurrencyId m_eCurrencyId = ConstData::eCurrencyId::Hint;
};

} // namespace Palwick
