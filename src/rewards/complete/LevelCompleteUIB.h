#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

class FireworksPlayer;
class PictureExport;
class ResultBar;
class ResultPicture;
class Toast;

/// The level-complete view, which lies hidden over the colouring screen until a picture is finished. It plays the win
/// sequence on the screen's `ResultPicture`, offers to save and share it, and leads home.
class LevelCompleteUIB : public Widget {
public:
    /// The room at the bottom that its buttons take.
    static constexpr float kBarHeight = 376;

    /// Once. It shares these two with the colouring screen.
    void Initialize(ResultPicture& resultPicture, Group& gameplayUI);
    void ResetUI();
    void OnHiding();

    /// This completion is the picture's first, and has paid its rewards.
    void SetHasReward(bool hasReward) { m_bHasReward = hasReward; }
    /// A tester is filming a replay: until that ends, nothing else is on the screen.
    void SetSpeicalForArt(bool isForArt);

    /// The win sequence, once the result picture is showing.
    void RealFadeIn();
    /// For a picture that cannot be shown: there is only the way home.
    void FakeFadeIn();
    void BackToMainScreen();

private:
    View Layout() override;

    void Reveal();
    void OnWinReplayStarted();
    void OnClickSkipShowAutoColor();
    void recvLevelPlayRecordingCompleted();
    void recvAddExpFinished() { ToLastPart(); }
    void ToLastPart();

    void OnClickReplay();
    void EndReplay();
    void EndCelebration();
    void OnClickSaveVideo();
    void OnClickShare();
    void OnClickContinue();
    void FadeToRewards();
    void ShowRewards();

    Ref<Group> m_canvasGroup;
    Ref<FireworksPlayer> m_fireworkPlayer;
    Ref<Node> m_buttonSkipToResult;
    Ref<ResultBar> m_goResultUI;
    Ref<Toast> m_notification;
    Ref<PictureExport> m_export;
    Ref<ResultPicture> m_resultPicture;
    Ref<Group> m_gameplayUI;
    Ref<Node> m_rewardScreen;
    /// From Continue until the reward screen takes over.
    std::optional<InputBlock> m_block;

    bool m_bHasReward = false;
    bool m_bSpeicalForArt = false;
    /// From the reveal to the end of the first replay.
    bool m_bShowingAutoColor = false;
};

} // namespace Palwick
