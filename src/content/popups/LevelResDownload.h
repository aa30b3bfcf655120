#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/anim/Tween.h"
#include "ui/popups/Popup.h"

namespace Palwick {

/// The progress bar and tip that cover the wait for a picture. Opened with {picture}. It follows the loader's
/// messages, and offers the way back when a download fails or crawls.
class LevelResDownload : public Popup {
public:
    LevelResDownload();

    void Initialize() override;
    bool CountsForDrawingOrder() const override { return false; }

    /// "" when it has no picture.
    std::string DownloadLevelUniqueName() const;

private:
    enum class StartFailure { GaveUp = 1, Error = 2 };

    View Layout() override;
    void OnShowing(const Args& inData) override;
    void KeepDrawingOrder();
    void OnClickBack();

    void OnDownloadMessage(const Args& message);
    bool IsAboutOurPicture(const Args& message) const;
    void OnProgress(float progress);
    void OnEnd();
    void OnError(const std::string& error);
    void OnFakeLoad();
    Tween SlideBar(float to, float seconds);

    Routine WatchProgress();
    Routine WatchTime();
    void NoteSlow(int seconds);
    Routine CloseAfterError();
    Routine CloseAfterFakeLoad();
    void ReportStartFailed(StartFailure failure);
    void Leave();

    Ref<Button> m_buttonBack;
    Ref<Text> m_textInfo;
    Ref<Slider> m_slider;

    LevelInfoPtr m_level;
    Tween m_barTween;
    RoutineHandle m_errorClose;
    RoutineHandle m_fakeLoadClose;
    int m_percent = -1;
    bool m_hasStartedClimb = false;
    bool m_hasReportedError = false;
    bool m_hasReportedSlow = false;
    bool m_hasReportedStartFailed = false;
};

} // namespace Palwick
