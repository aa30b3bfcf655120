#pragma once

#include "content/level/LevelInfoPtr.h"
#include "ui/popups/Popup.h"

namespace Palwick {

class BagBackground;
class PictureExport;
class ResultPicture;
class Toast;
class VideoProgressBar;

/// One of the player's works in its frame: it replays the colouring, and saves or shares a finished picture. Opened
/// with {the picture}; it answers with the action "continue", "restart" or "delete", which the opener carries out.
class SelectLevelPopup : public Popup {
public:
    SelectLevelPopup();

    /// Whatever is left of the replay appears at once, and the video is made.
    void DoSaveVideo();

private:
    enum class ReplayButton { None, Replay, Skip };

    View Layout() override;
    View Actions();
    void Initialize() override;
    void OnShowing(const Args& inData) override;
    void OnShowAnimOver() override;
    void OnHiding(bool cancelled) override;

    void OnLoadFinished(const LevelInfoPtr& picture, bool isSuccess);
    void ShowPicture();
    void OnChangeBackground();

    /// Those that the picture's state allows.
    void ShowButtons();
    void ShowRowOfButtons(bool isShown);
    void ShowReplayButton(ReplayButton button);

    Routine FirstReplay();
    void Replay();
    void EndReplay();
    void recvLevelPlayRecordingCompleted();

    void Confirm(bool isDeleting);
    void OnConfirmClosed(bool cancelled, const Args& outData);
    void OnClickClose();

    Ref<BagBackground> m_background;
    Ref<ResultPicture> m_picture;
    Ref<Image> m_imageFrame;
    Ref<Node> m_loadingIndicator;
    Ref<Node> m_actionsCard;
    Ref<Node> m_buttonContinue;
    Ref<Node> m_buttonDelete;
    Ref<Node> m_buttonRestart;
    Ref<Node> m_buttonSavePicture;
    Ref<Node> m_buttonSaveVideo;
    Ref<Node> m_buttonShare;
    Ref<Node> m_buttonSkip;
    Ref<Node> m_buttonReplay;
    Ref<VideoProgressBar> m_saveVideoBar;
    Ref<Toast> m_notification;
    Ref<PictureExport> m_export;

    LevelInfoPtr m_levelInfo;
    /// 0 while no load is pending.
    int m_nLoadID = 0;
    bool m_bPictureOk = false;
};

} // namespace Palwick
