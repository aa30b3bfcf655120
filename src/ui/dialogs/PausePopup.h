#pragma once

#include "player/ConstData.h"
#include "ui/popups/Popup.h"

namespace Engine {
class Button;
}

namespace Palwick {

/// Greets a player who has been away, or asks one who pressed the back key whether to quit, and offers either a video
/// for coins. Opened with {ConstData::ePauseType}.
class PausePopup : public Popup {
private:
    View Layout() override;
    void OnShowing(const Args& inData) override;
    void OnHiding(bool cancelled) override;

    void OnClickContinue();
    void OnClickWatchVideo();
    void OnClickQuit();
    void OnVideoEnded(bool isWatched);
    void ShowWatchResult();

    Ref<Text> m_textTitle;
    Ref<Node> m_goChoices;
    Ref<Node> m_goPauseType;
    Ref<Node> m_goQuitType;
    Ref<Button> m_buttonWatchVideo;
    Ref<Node> m_goWatchPopup;
    Ref<Node> m_goWatchSuccessed;
    Ref<Node> m_goWatchFailed;
    Ref<Text> m_textClose;
    ConstData::ePauseType m_ePauseType = ConstData::ePauseType::Pause;
    bool m_isWatchedVideo = false;
};

} // namespace Palwick
