#pragma once

#include "content/level/LevelInfoPtr.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// Offers a special picture for its price in coins or for a video, and starts it once it is unlocked. Opened with
/// {the picture}.
class UnlockLevelPopup : public Popup {
private:
    View Layout() override;
    void OnCreate() override;
    void OnShowing(const Args& inData) override;

    void ShowThumbnail(Ref<Texture> thumbnail);
    void CheckButtonState();
    void OnRecvChangeCoin() { CheckButtonState(); }

    void OnClickUnlock();
    void OnClickWatchVideo();
    void OnVideoDismiss(bool isWatched);
    void UnlockAndEnterLevel();

    void OnClickInsuffincientCoins();
    void OnClickClose();
    /// False when the player has been told before. This pop-up closes with the explanation.
    bool ExplainCoinsOnce();

    Ref<Image> m_rawImage;
    Ref<Node> m_buttonUnlock;
    Ref<Text> m_textPrice;
    Ref<Text> m_textMissedPrice;
    Ref<Node> m_buttonInsuffincientCoins;
    Ref<Node> m_buttonWatchVideo;
    Ref<Node> m_buttonVideoPreparing;
    Ref<Node> m_goLoadingIndicator;

    LevelInfoPtr m_levelInfo;
    int m_iPrice = 0;
};

} // namespace Palwick
