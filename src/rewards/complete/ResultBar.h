#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class VideoProgressBar;

/// The buttons under a finished picture, and the bar that takes the place of some while a video is made. It only
/// shows; the level-complete view owns it and acts on them.
class ResultBar : public Widget {
public:
    struct Actions {
        Action replay;
        Action skip;
        Action savePhoto;
        Action saveVideo;
        Action share;
        Action proceed;
    };

    /// Replay and Skip share a place.
    enum class ReplayButton { None, Replay, Skip };

    explicit ResultBar(Actions actions) : m_actions(std::move(actions)) {}

    /// Opaque, and without any button.
    void Reset();
    /// The buttons pop in, one after another.
    void ShowBottom();
    void ShowOnlyContinue();
    void ShowReplayButton(ReplayButton button);
    void ShowExportButtons(bool isShown);
    void FadeOut(float seconds, Action finished);

    const Ref<VideoProgressBar>& VideoProgress() const { return m_saveVideoBar; }

private:
    View Layout() override;

    Actions m_actions;
    Ref<Node> m_buttonReplay;
    Ref<Node> m_buttonSkip;
    Ref<Node> m_buttonSavePhoto;
    Ref<Node> m_buttonSaveVideo;
    Ref<Node> m_buttonShare;
    Ref<Node> m_buttonContinue;
    Ref<VideoProgressBar> m_saveVideoBar;
};

} // namespace Palwick
